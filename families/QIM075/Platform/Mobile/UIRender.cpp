// The meter panel shows the single feature overlay, off while the ways pays are, and the per-line value as a multiplier.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

// The interface's customisation runs again at every settings reload: the choice follows it.
void SingleFeatureOverlay(Previous<&PlatformUI::Customize> previous, PlatformUI& self) {
    previous(self);
    MobileUI& ui = self.Ext<MobileUI>();
    ui.DrawFeatureMeters = ui.DrawSingleFeatureOverlay.Get();
    ui.BetOptionFormatter = MultiplierOption;
}

void Load(Game& game) {
    game.Platform->UI->Customize.Wrap(SingleFeatureOverlay);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
