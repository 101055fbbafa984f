// "explodeTransform", after the intro: the activators play their transform movies and become the wild, with the rumble
// running on. A transform that outlasts its time limit finishes during the explosions, which keep calling it.
#include "common/Game.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "features/TUMBLETRIGGERS/TumbleTriggers.h"

namespace rw {
namespace {

// Each frame draws the symbols and common layers, the optional dim with the statics over it, then
// the rumble, and only then advances the activators. Progress lives in the visible symbols
// themselves: a cell is handled while it shows an activator, and rewriting it to the wild is what
// ends its transform. OnStateStart has to run first, since it sets the start time and rewinds the
// movies that the frames depend on.
std::string GetTransformMovie(ExplodeTransform& self, int reel) {
    const TumbleTriggers& config = TriggersOf(self.game);
    for (int k = 1; k <= config.ActivatorReels.size(); ++k)
        if (config.ActivatorReels[k] == reel && config.ActivatorNames.Has(k)) return Cat(config.ActivatorNames[k], "Transform");
    return "";
}

bool TransformSymbols(ExplodeTransform& self, std::optional<bool> force) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    bool done = true;
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            if (!ActivatorAt(game, reel, segment)) continue;
            done = false;
            const std::string movie = self.GetTransformMovie(reel);
            // The tests stop at the first failure, so a reel without a name or a movie that the
            // stage lacks counts as ended, and the activator turns at once instead of waiting.
            const bool playing = !movie.empty() && stage.MovieExists(movie) && game.Symbol->Animate(reel, segment, movie, false);
            if (!playing || force.value_or(false)) {
                TurnIntoWild(game, reel, segment);
                done = true;
            }
        }
    return done;
}

void OnStateStart(ExplodeTransform& self, State*) {
    Game& game = self.game;
    self.StartTime = game.Now();
    game.Stage->PlaySound("SFTransform");
    // A movie left at its end by an earlier spin would otherwise seem finished on the first frame.
    for (const std::string& name : TriggersOf(game).ActivatorNames) game.Stage->RewindMovie(Cat(name, "Transform"));
}

Ref<State> TransformFrame(ExplodeTransform& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const TumbleTriggers& config = TriggersOf(game);
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    if (config.ShowDim) {
        game.StageState(&StageStates::winCycle)->DimNonWinningSymbols();
        TriggerExplodeOf(game).DrawSymbolStaticsOverDim();
    }
    const host::Point scale = StageScaleOf(game);
    game.Stage->DrawMovie("RumbleIntro", 0, 0, game.Layer("CharacterIdle"), scale.x, scale.y);
    const double limit = Needed(config.ExplodeTransformEndTimer, "EXPLODE_TRANSFORM_END_TIME");
    // The transforms advance before the clock is read, so the frame that runs out of time still
    // draws them. With a start of 10 and a limit of 2, a time of 12 stays here and 12.1 moves on.
    // Passing false leaves unfinished activators unturned.
    if (self.TransformSymbols(false) || game.Now() - self.StartTime > limit) return self.DeriveNextState(self.GetNextState());
    return self.DeriveNextState(self.Name);
}

void Load(Game& game) {
    const Ref<ExplodeTransform> transform =
        game.ShadowState->InsertBefore<ExplodeTransform>({"explode"}, BothStages, "explodeTransform", TransformFrame);
    transform->OnStateStart = OnStateStart;
    transform->TransformSymbols = TransformSymbols;
    transform->GetTransformMovie = GetTransformMovie;
}

const Module module{"MainStates/MainExplodeTransform", Load};

}  // namespace
}  // namespace rw
