// The free games' bezel sprite and background are the chosen high symbol's; a bezel movie, where the stage has one, stands in
// both stages, on every device, whatever bezel the layers beneath draw.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM119/QIM119.h"

namespace rw {
namespace {

std::string GetBackgroundAsset(PlatformUI& self) {
    Game& game = self.game;
    return game.InBonus() ? Cat("Background", HighLowPickOf(game).HiSymbol) : "Background";
}

void DrawBezel(PlatformUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("Bezel");
    if (stage.MovieExists("Bezel"))
        stage.DrawMovie("Bezel", 0, 0, layer, 1, 1);
    else
        stage.DrawSprite(game.InBonus() ? Cat("Bezel", HighLowPickOf(game).HiSymbol) : "Bezel", 0, 0, layer, {}, nullptr, 1, 1);
}

void Load(Game& game) {
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.GetBackgroundAsset = GetBackgroundAsset;
    ui.DrawBezel = DrawBezel;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
