// "MajorCapture": the major's capture movie plays full screen over a quieter underscore; at its end, or on a spin press, the
// major joins the captured list, and the next new major of the act is highlighted in turn.
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "features/MAJORCAPTURE/MajorCapture.h"

namespace rw {
namespace {

void SetUnderscoreVolume(Game& game, double volume) {
    if (const host::Voice voice = game.Utility().UnderscoreVoice) game.Stage->SetVoiceVolume(voice, volume);
}

void StateStart(State& self, State*) {
    Game& game = self.game;
    const int capture = MajorCaptureOf(game).capturedSymbol;
    game.Slot->RewindMovie(Cat("CaptureMovie", capture));
    game.Slot->PlaySound(Cat("Capture", capture));
    SetUnderscoreVolume(game, 0.2);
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
    const bool playing = game.Slot->DrawMovie(Cat("CaptureMovie", capture), 0, 0, game.Layer("SymbolAnimation") + 1, 1, 1, {}, nullptr);
    std::string next = self.Name;
    if (!playing || game.Platform->Input->SpinPressed()) {
        record.captures.push_back(capture);
        game.Slot->StopSound(Cat("Capture", capture));
        SetUnderscoreVolume(game, 1);
        // This scan also takes the award just captured when it paid nothing.
        next = record.CheckForCaptures(game.CurrentAct().awards) ? "MajorCaptureHighlight" : self.GetNextState();
    }
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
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
