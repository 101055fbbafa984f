// "MajorCaptureHighlight": the reels dim, and the new major's cells stay bright over the dim, until the step's time is up or
// the player presses spin. It takes the award parsing over from the spin for the end of the chain.
#include "common/Library/Settings.h"
#include "features/MAJORCAPTURE/MajorCapture.h"

namespace rw {
namespace {

void StateStart(State& self, State*) {
    Game& game = self.game;
    StartHighlight(game, MajorCaptureOf(game).captureAward);
}

std::string GetNextState(InsertedState& self) {
    Game& game = self.game;
    if (self.afterFunctor) {
        self.FinishState();
        MajorCaptureOf(game).afterFunctor = self.afterFunctor.Get();
        self.afterFunctor.Clear();
    }
    return self.afterState;
}

Ref<State> StateFunction(State& state) {
    InsertedState& self = state.As<InsertedState>();
    const MajorCapture& record = MajorCaptureOf(self.game);
    if (DrawHighlight(self.game, record.captureAward, record.Highlight.fadeDuration, record.Highlight.totalDuration))
        return self.DeriveNextState(self.GetNextState());
    return self.DeriveNextState(self.Name);
}

void Load(Game& game) {
    HighlightStep& step = MajorCaptureOf(game).Highlight;
    // Numbers of the layout's scene, read once: a missing one is 0.
    host::Scenes& scenes = LayoutScenes(game);
    step.fadeDuration = scenes.GetSceneFloat("GAME_FEATURE.MAJOR_CAPTURE_CONFIG.HIGHLIGHT", "FADE_TIME");
    step.totalDuration = scenes.GetSceneFloat("GAME_FEATURE.MAJOR_CAPTURE_CONFIG.HIGHLIGHT", "TOTAL_TIME");
    step.StateFunction = StateFunction;
    step.StateStart = StateStart;
    step.StateEnd = ShowAllCells;
    step.NextState = GetNextState;
}

const Module module{"MajorCaptureHighlight", Load};

}  // namespace
}  // namespace rw
