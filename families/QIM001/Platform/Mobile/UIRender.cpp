// The free games wear the chosen option's bezel and background; the main stage its plain ones.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM001/QIM001.h"

namespace rw {
namespace {

std::string Dressed(Game& game, std::string_view asset) {
    return game.InBonus() ? WithChoice(game, asset) : std::string(asset);
}

// Always the sprite: the family has no bezel movie.
void DrawBezel(PlatformUI& self) {
    Game& game = self.game;
    game.Stage->DrawSprite(Dressed(game, "Bezel"), 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

std::string GetBackgroundAsset(PlatformUI& self) {
    return Dressed(self.game, "Background");
}

void Load(Game& game) {
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.DrawBezel = DrawBezel;
    ui.GetBackgroundAsset = GetBackgroundAsset;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
