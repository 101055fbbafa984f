// Every bonus frame draws the standing hairpins, each looping, and the number of free games played. The hairpins hold still
// from the start of each spin until its last reel stops.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "families/QIM135/QIM135.h"

namespace rw {
namespace {

std::string IdleMovie(int hairpin) {
    return Cat("HairpinIdle", hairpin);
}

void Render(CommonRender& self) {
    Game& game = self.game;
    self.Parent("QIM135.CommonRender").CallFor(self);
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("HairPin");
    for (int hairpin = 1; hairpin <= HairpinsOf(game).PinDisplayCount; ++hairpin) {
        const std::string movie = IdleMovie(hairpin);
        stage.DrawMovie(movie, 0, 0, layer, 1, 1);
        if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
    }
    stage.DrawString("SpinsPlayed", std::to_string(stage.spinsPlayed()), 1, 1, layer, Align::Center, Surface::GenerateColor(1, 1, 1, 1));
}

void ToggleStandingHairpins(Game& game) {
    if (!game.BonusUtility) return;
    for (int hairpin = 1; hairpin <= HairpinsOf(game).PinDisplayCount; ++hairpin) game.Stage->TogglePause(IdleMovie(hairpin));
}

// In the main stage no hairpin stands, and these do nothing.
void HandleReelSpinningStart(Game& game, const EventArgs&) {
    ToggleStandingHairpins(game);
}

void HandleReelSpinningDone(Game& game, const EventArgs& event) {
    if (event.p1.Int() == game.Stage->GetReelCount()) ToggleStandingHairpins(game);
}

void Load(Game& game) {
    Ref<CommonRender>& render = game.BonusUtility->CommonRender;
    render = extendWithId(render, "QIM135.CommonRender");
    render->exec = Render;
    SpinnerEventHandlers& handlers = game.Ext<SpinnerEventHandlers>();
    handlers.HandleReelSpinningStart = HandleReelSpinningStart;
    handlers.HandleReelSpinningDone = HandleReelSpinningDone;
    game.Event->Register("ReelSpinnerStart", handlers.HandleReelSpinningStart);
    game.Event->Register("ReelSpinnerDone", handlers.HandleReelSpinningDone);
}

const Module module{"BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
