// Without a bezel movie the free games draw the bezel sprite on a layer of their own.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void DrawBezel(PlatformUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (stage.MovieExists("Bezel")) {
        stage.DrawMovie("Bezel", 0, 0, game.Layer("Bezel"), 1, 1);
        return;
    }
    stage.DrawSprite("Bezel", 0, 0, game.Layer(game.StageName() == "Bonus" ? "BonusBezel" : "Bezel"), {}, nullptr, 1, 1);
}

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().DrawBezel = DrawBezel;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
