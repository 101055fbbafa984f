// The one feature meter shows the credits that the bet plays, with no feature-off art and no top text: the credit overlay.
#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void Load(Game& game) {
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.DrawSingleFeatureOverlay = ui.DrawCreditOverlay.Get();
    game.Debug->Flags.SuppressAssetWarnings = true;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
