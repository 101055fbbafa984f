// The free games' bezel and background are the chosen high symbol's; a bezel movie, where the stage has one, stands in
// both stages.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM119/QIM119.h"

namespace rw {
namespace {

// "<asset><high symbol>" in the free games, the plain asset in the main stage.
std::string ChosenAsset(Game& game, std::string_view asset) {
    return game.StageName() == "Bonus" ? Cat(asset, HighLowPickOf(game).HiSymbol) : std::string(asset);
}

std::string GetBackgroundAsset(PlatformUI& self) {
    return ChosenAsset(self.game, "Background");
}

void DrawBezel(PlatformUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("Bezel");
    if (stage.MovieExists("Bezel"))
        stage.DrawMovie("Bezel", 0, 0, layer, 1, 1);
    else
        stage.DrawSprite(ChosenAsset(game, "Bezel"), 0, 0, layer, {}, nullptr, 1, 1);
}

void Load(Game& game) {
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.GetBackgroundAsset = GetBackgroundAsset;
    ui.DrawBezel = DrawBezel;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
