// Where the stage's background moves, the free games show the chosen major's background and bezel; a game with a still
// background keeps the plain sprites in both stages.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

PanelPoint At(const std::optional<PanelPoint>& point) {
    return point.value_or(PanelPoint{});
}

void DrawMajorBackground(Game& game, const Settings& settings) {
    GameStage& stage = *game.Stage;
    const int chosen = game.MainUtility->pickChoice;
    const std::string background = Cat("HP", chosen, "Background");
    const double x = settings.backgroundX.value_or(0), y = settings.backgroundY.value_or(0);
    if (stage.MovieExists(background)) {
        stage.DrawMovie(background, x, y, game.Layer("Background"), 1, 1, {}, nullptr);
        if (stage.MovieIsDone(background)) stage.RewindMovie(background);
    } else {
        stage.DrawSprite(background, At(settings.background).x, At(settings.background).y, game.Layer("Background"), {}, nullptr, 1, 1);
    }
    stage.DrawSprite(Cat("HP", chosen, "Bezel"), x, y, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

void DrawWithMovie(PlatformUI& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    stage.DrawSprite("ReelTexture", At(settings.reelTexture).x, At(settings.reelTexture).y, game.Layer("ReelTexture"), {}, nullptr, 1, 1);
    if (game.StageName() == "Bonus" && game.MainUtility->pickChoice != 0) return DrawMajorBackground(game, settings);
    stage.DrawMovie("Background", At(settings.background).x, At(settings.background).y, game.Layer("Background"), 1, 1, {}, nullptr);
    if (stage.MovieIsDone("Background")) stage.RewindMovie("Background");
    stage.DrawSprite("Bezel", At(settings.bezel).x, At(settings.bezel).y, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

// Settled at the first frame: without a background movie the platform's own choice draws the plain sprites.
void ChooseBackground(Previous<&PrototypeUI::DrawBackground> previous, PlatformUI& self) {
    if (!self.game.Stage->MovieExists("Background")) return previous(self);
    PrototypeUI& parts = self.Ext<PrototypeUI>();
    parts.DrawBackground = DrawWithMovie;
    parts.DrawBackground();
}

void Load(Game& game) {
    game.Platform->UI->Ext<PrototypeUI>().DrawBackground.Wrap(ChooseBackground);
}

const Module module{"Platform/Prototype/UIRender", Load};

}  // namespace
}  // namespace rw
