// "CaptureBanner": once every major is captured the completion banner plays; then the award parsing that the chain held runs.
#include "features/MAJORCAPTURE/MajorCapture.h"

namespace rw {
namespace {

void StateStart(State& self, State*) {
    StartBanner(self.game);
}

std::string GetNextState(InsertedState& self) {
    self.FinishState();
    if (std::optional<std::string> parsed = RunPendingParsing(self.game)) self.afterState = *parsed;
    return self.afterState;
}

Ref<State> StateFunction(State& state) {
    InsertedState& self = state.As<InsertedState>();
    Game& game = self.game;
    const std::string next = DrawBanner(game) ? self.GetNextState() : self.Name;
    DrawStage(game);
    return self.DeriveNextState(next);
}

void StateEnd(State& self, State*) {
    MajorCaptureOf(self.game).allCaptured = true;
}

void Load(Game& game) {
    CaptureStep& step = MajorCaptureOf(game).Banner;
    step.StateFunction = StateFunction;
    step.StateStart = StateStart;
    step.StateEnd = StateEnd;
    step.NextState = GetNextState;
}

const Module module{"MajorCaptureBanner", Load};

}  // namespace
}  // namespace rw
