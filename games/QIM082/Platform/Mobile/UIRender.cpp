// The bonus background and bezel are the target symbol's; the bezel is always the sprite.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "games/QIM082/QIM082.h"

namespace rw {
namespace {

std::string GetBackgroundAsset(PlatformUI& self) {
    return StackAsset(self.game, "Background");
}

void DrawBezel(PlatformUI& self) {
    Game& game = self.game;
    game.Stage->DrawSprite(StackAsset(game, "Bezel"), 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

void Load(Game& game) {
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.GetBackgroundAsset = GetBackgroundAsset;
    ui.DrawBezel = DrawBezel;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
