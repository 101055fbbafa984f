// The app background is the stage's own: a looping movie where there is one, else the still, under the bezel; the free
// games take the chosen major's. The common step's background colour and overlay are not drawn.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "families/QIM155/QIM155.h"

namespace rw {
namespace {

void DrawLoopingOrStill(Game& game, std::string_view name) {
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("Background");
    if (!stage.MovieExists(name)) {
        stage.DrawSprite(name, 0, 0, layer, {}, nullptr, 1, 1);
        return;
    }
    stage.DrawMovie(name, 0, 0, layer, 1, 1);
    if (stage.MovieIsDone(name)) stage.RewindMovie(name);
}

void DrawAppBackground(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    // A bonus resumed without a choice has no major to wear: it takes the main stage's art.
    const int choice = ChoiceOf(game);
    const std::string suffix = game.StageName() == "Bonus" && choice != 0 ? Cat("HP", choice) : std::string();
    DrawLoopingOrStill(game, Cat("Background", suffix));
    game.Stage->DrawSprite(Cat("Bezel", suffix), 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

void Load(Game& game) {
    game.Platform->UI->DrawAppBackground = DrawAppBackground;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
