// "CaptureBanner": once every major is captured the completion banner plays; then the award parsing that the chain held runs.
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "features/MAJORCAPTURE/MajorCapture.h"

namespace rw {
namespace {

void StateStart(State& self, State*) {
    SlotObject& slot = *self.game.Slot;
    if (!slot.IsSoundPlaying("CompleteShrink")) slot.PlaySound("CompleteShrink");
    slot.RewindMovie("CompleteShrink");
}

std::string GetNextState(InsertedState& self) {
    self.FinishState();
    if (std::optional<std::string> parsed = RunPendingParsing(self.game)) self.afterState = *parsed;
    return self.afterState;
}

Ref<State> StateFunction(State& state) {
    InsertedState& self = state.As<InsertedState>();
    Game& game = self.game;
    const bool playing = game.Slot->DrawMovie("CompleteShrink", 0, 0, game.Layer("Banners") + 2, 1, 1, {}, nullptr);
    const std::string next = !playing || game.Platform->Input->SpinPressed() ? self.GetNextState() : self.Name;
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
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
