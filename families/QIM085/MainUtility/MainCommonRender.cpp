// Over the interface: the choice icons, the chosen one dimmed, and the chosen choice's movie, then its static art.
// The bonus stage's render is a copy of this one, so the icons show in the free spins too.
#include "common/MainUtility/MainCommonRender.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM085/QIM085.h"
#include "host/Scenes.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM085.CommonRender";

void DrawArt(Game& game, std::string_view sprite, int layer) {
    game.Stage->DrawSprite(sprite, 0, 0, layer, {}, nullptr, 1, 1);
}

void DrawTheChosenChoice(Game& game, const ChoiceRender& render, int layer) {
    ChoiceButtons& buttons = ButtonsOf(game);
    const int choice = MainChoice(game);
    const std::string movie = Cat("HP", choice, "_PickChosenIntro");
    GameStage& stage = *game.Stage;
    if (stage.MovieExists(movie) && !stage.MovieIsDone(movie)) {
        stage.DrawMovie(movie, 0, 0, layer + 1, 1, 1);
    } else {
        buttons.tempcharmedChoice = choice;
        DrawArt(game, Cat("Pick", choice), layer);
    }
    if (render.showStaticBehindPick) DrawArt(game, Cat("Pick", buttons.tempcharmedChoice), layer);
}

void RenderTheChoice(CommonRender& self) {
    self.Parent(Id).CallFor(self);
    Game& game = self.game;
    ChoiceRender& render = self.Ext<ChoiceRender>();
    if (!render.numOfChoices) render.numOfChoices = LayoutScenes(game).GetSceneInt("FEATURE", "CHOICE_COUNT");
    if (MainChoice(game) < 1) return;
    const int layer = game.Layer("UIBase");
    // The chosen choice's movie is drawn in the buttons' pass, once for every button: each draw advances it.
    for (int choice = 1; choice <= *render.numOfChoices; ++choice) {
        DrawArt(game, Cat("hp", choice, choice == MainChoice(game) ? "PickDim" : "Pick"), layer);
        DrawTheChosenChoice(game, render, layer);
    }
}

void Load(Game& game) {
    const Ref<CommonRender> render = extendWithId(game.MainUtility->CommonRender, Id);
    render->exec = RenderTheChoice;
    render->Ext<ChoiceRender>().showStaticBehindPick = LayoutScenes(game).GetSceneBool("FEATURE", "SHOW_STATIC_PICK_CHOICE");
    game.MainUtility->CommonRender = render;
}

const Module module{"MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
