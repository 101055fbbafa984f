// The one feature meter shows the credits that the bet plays, with no feature-off art and no top text.
#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void DrawSingleFeatureOverlay(PlatformUI& owner, std::optional<int> at) {
    Game& game = owner.game;
    const int layer = FeatureOverlayLayer(game, at);
    game.Slot->DrawSprite("common_FeatureOverlay", 0, 0, layer, {}, nullptr, 1, 1);
    // The credits follow the bet, so the text is set anew each frame.
    const std::string credits = owner.Ext<MobileUI>().GetBottomFeatureText();
    game.Slot->DrawString("common_SingleFeatureText", credits, 0, 0, layer, Align::Center, {}, 1, 1);
}

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().DrawSingleFeatureOverlay = DrawSingleFeatureOverlay;
    game.Debug->Flags.SuppressAssetWarnings = true;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
