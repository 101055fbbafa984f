// The one feature meter: the overlay and the credits text over it, with no feature-off art and no top text. The credits
// are the figure of the meter's art, set once.
#include <utility>

#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

struct FeatureCredits {
    bool set = false;
};

void DrawSingleFeatureOverlay(PlatformUI& owner, std::optional<int> at) {
    Game& game = owner.game;
    if (bool& set = owner.Ext<FeatureCredits>().set; !std::exchange(set, true)) game.Slot->SetVarValue("BET_CREDITS", "300");
    const int layer = at.value_or(game.Layer("UIBase"));
    game.Slot->DrawSprite("common_FeatureOverlay", 0, 0, layer, {}, nullptr, 1, 1);
    game.Slot->DrawString("common_SingleFeatureText", "MeterPanel.NumberCredits", 0, 0, layer, Align::Center, {}, 1, 1);
}

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().DrawSingleFeatureOverlay = DrawSingleFeatureOverlay;
    game.Debug->Flags.SuppressAssetWarnings = true;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
