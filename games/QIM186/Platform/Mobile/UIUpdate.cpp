// The meter panel labels the lines meter as reels and shows the bet multiplier in the per-line meter.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void ReelsAndMultiplier(Previous<&PlatformUI::Customize> previous, PlatformUI& self) {
    if (previous) previous(self);
    MobileUI& ui = self.Ext<MobileUI>();
    ui.LinesTag = "common_ReelsMeter";
    ui.BetOptionFormatter = MultiplierOption;
    ui.PerLineTag = "common_MultiplierMeter";
}

void Load(Game& game) {
    game.Platform->UI->Customize.Wrap(ReelsAndMultiplier);
}

const Module module{"Platform/Mobile/UIUpdate", Load};

}  // namespace
}  // namespace rw
