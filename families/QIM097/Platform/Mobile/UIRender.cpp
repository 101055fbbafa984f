// The app background is the stage's background and bezel, with a looping glass movie off the phone.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM097/QIM097.h"

namespace rw {
namespace {

void DrawAppBackground(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    stage.DrawSprite("Background", 0, 0, game.Layer("Background"), {}, nullptr, 1, 1);
    stage.DrawSprite("Bezel", 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1);
    if (game.OnPhone()) return;
    stage.DrawMovie("Glass_Background", 0, 0, game.Layer("BackgroundAnimation"), 1, 1);
    if (stage.MovieIsDone("Glass_Background")) stage.RewindMovie("Glass_Background");
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.Ext<FamilyBackground>().common_DrawAppBackground = ui.DrawAppBackground.Get();
    ui.DrawAppBackground = DrawAppBackground;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
