// Phones show the bezel as a still; the other touch devices play its movie where there is one.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void DrawBezel(PlatformUI& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("Bezel");
    if (!game.OnPhone() && stage.MovieExists("Bezel"))
        stage.DrawMovie("Bezel", 0, 0, layer, 1, 1);
    else
        stage.DrawSprite("Bezel", 0, 0, layer, {}, nullptr, 1, 1);
}

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().DrawBezel = DrawBezel;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
