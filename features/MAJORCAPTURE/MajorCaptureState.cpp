// "MajorCapture": the major's capture movie plays full screen over a quieter underscore; at its end, or on a spin press, the
// major joins the captured list, and the next new major of the act is highlighted in turn.
#include "features/MAJORCAPTURE/MajorCapture.h"

namespace rw {
namespace {

void StateStart(State& self, State*) {
    StartCaptureMovie(self.game, MajorCaptureOf(self.game).capturedSymbol);
}

std::string GetNextState(InsertedState& self) {
    Game& game = self.game;
    self.FinishState();
    const MajorCapture& record = MajorCaptureOf(game);
    if (record.captures.size() < record.MaxCaptures)
        if (std::optional<std::string> parsed = RunPendingParsing(game)) self.afterState = *parsed;
    return self.afterState;
}

Ref<State> StateFunction(State& state) {
    InsertedState& self = state.As<InsertedState>();
    Game& game = self.game;
    MajorCapture& record = MajorCaptureOf(game);
    const int capture = record.capturedSymbol;
    std::string next = self.Name;
    if (DrawCaptureMovie(game, capture)) {
        record.captures.push_back(capture);
        EndCaptureMovie(game, capture);
        // This scan also takes the award just captured when it paid nothing.
        next = record.CheckForCaptures(game.CurrentAct().awards) ? "MajorCaptureHighlight" : self.GetNextState();
    }
    DrawStage(game);
    return self.DeriveNextState(next);
}

void Load(Game& game) {
    CaptureStep& step = MajorCaptureOf(game).Capture;
    step.StateFunction = StateFunction;
    step.StateStart = StateStart;
    step.NextState = GetNextState;
}

const Module module{"MajorCaptureState", Load};

}  // namespace
}  // namespace rw
