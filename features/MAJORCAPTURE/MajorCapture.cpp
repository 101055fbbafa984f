// The major capture's record and its three bonus steps, inserted after the spin: the highlight, the capture and the banner.
#include "features/MAJORCAPTURE/MajorCapture.h"

#include <algorithm>

#include "common/Library/Settings.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"

namespace rw {

// Takes a capture number, not a symbol index: the major with symbol index 5 is looked up as 4.
bool MajorCapture::HasCaptured(int capture) const {
    return std::find(captures.begin(), captures.end(), capture) != captures.end();
}

MajorCapture& MajorCaptureOf(Game& game) {
    return game.Ext<MajorCapture>();
}

BonusCaptures& BonusCapturesOf(Game& game) {
    return game.BonusUtility->Ext<BonusCaptures>();
}

// Expects the name that a finished parsing gave. Only "invalid" together with an empty award list
// is replaced; any other name, or an award still in the list, passes through unchanged.
std::string ParseOrMoveOn(Game& game, std::string next) {
    // Every award was a new major that paid nothing: the scans took them all, and the parsing names no state.
    if (next != "invalid" || !game.CurrentAct().awards.empty()) return next;
    Spin& spin = *game.StageState(&StageStates::spin);
    if (spin.HasMoreActs()) return (*game.Utility().finishAct)(true);
    spin.GoToIdle();
    return "idle";
}

// Clearing the hook after the call makes the parsing run once per chain; a second call answers
// empty, and the steps then keep the afterState they have.
std::optional<std::string> RunPendingParsing(Game& game) {
    MajorCapture& record = MajorCaptureOf(game);
    if (!record.afterFunctor) return std::nullopt;
    std::string next = record.afterFunctor();
    record.afterFunctor.Clear();
    return ParseOrMoveOn(game, std::move(next));
}

namespace {

// From the end of the list down, so that removing a captured major's award moves no award still to be scanned.
bool CheckForCaptures(Game& game, List<host::Award>& awards) {
    MajorCapture& record = MajorCaptureOf(game);
    // With capture 2 in the list and two majors that pay nothing, types 5 and 3, index 2 gives
    // capture number 2 and is removed; index 1 gives 4, which is new, so capturedSymbol becomes 4
    // and captureAward 1. Removals happen only above the index returned, so it stays valid.
    for (int index = awards.size(); index >= 1; --index) {
        const host::Award& award = awards[index];
        if (award.type < 0 || !game.Stage->CheckSymbolAttr(*award.type, "Major")) continue;
        if (!record.HasCaptured(*award.type - 1)) {
            record.capturedSymbol = *award.type - 1;
            record.captureAward = index;
            return true;
        }
        // A captured major's award that pays stays in the list for the parsing.
        if (award.win == 0) awards.Remove(index);
    }
    return false;
}

// More than a test: the scan fills in the record that the highlight and capture steps read, and
// may shorten the act's awards.
bool EnterHighlight(InsertedState& self, std::string_view) {
    Game& game = self.game;
    return MajorCaptureOf(game).CheckForCaptures(game.CurrentAct().awards);
}

bool Always(InsertedState&, std::string_view) {
    return true;
}

// The counterpart of the capture step's own test, which runs the held parsing only below the
// maximum. At 3 of 4 that step parses; at 4 of 4 it leaves the parsing to the banner.
bool EnterBanner(InsertedState& self, std::string_view) {
    const MajorCapture& record = MajorCaptureOf(self.game);
    return record.captures.size() >= record.MaxCaptures;
}

Ref<InsertedState> MakeStep(Game& game, std::string_view after, std::string_view name, const CaptureStep& step,
                            const BodyOf<&State::OnStateEnd>& end) {
    const Ref<InsertedState> state = game.ShadowState->InsertAfter({after}, BonusOnly, name, step.StateFunction);
    state->OnStateStart = step.StateStart;
    state->OnStateEnd = end;
    state->GetNextState = step.NextState;
    return state;
}

// Each step is placed behind the one before by name, so the order of the calls matters. The bodies
// are taken from the record now; a change to its steps afterwards needs another Setup.
void Setup(Game& game) {
    MajorCapture& record = MajorCaptureOf(game);
    auto& steps = record.ShadowStates;
    steps.Highlight = MakeStep(game, "spin", "MajorCaptureHighlight", record.Highlight, record.Highlight.StateEnd);
    steps.Highlight->EntryCondition = EnterHighlight;
    // The capture step ends with the highlight's hook, because its own module sets no StateEnd.
    steps.Capture = MakeStep(game, "MajorCaptureHighlight", "MajorCapture", record.Capture, record.Highlight.StateEnd);
    steps.Capture->EntryCondition = Always;
    steps.Banner = MakeStep(game, "MajorCapture", "CaptureBanner", record.Banner, record.Banner.StateEnd);
    steps.Banner->EntryCondition = EnterBanner;
}

// The three step modules load first, as they fill in the bodies that Setup hands to the inserted
// states.
void Load(Game& game) {
    game.Load({"MajorCaptureHighlight", "MajorCaptureState", "MajorCaptureBanner"});
    MajorCapture& record = MajorCaptureOf(game);
    record.MaxCaptures = LayoutScenes(game).GetSceneFloat("GAME_FEATURE.MAJOR_CAPTURE_CONFIG", "MAX_CAPTURES");
    record.CheckForCaptures = CheckForCaptures;
    record.Setup = Setup;
    record.Setup();
}

const Module module{"MajorCapture", Load};

}  // namespace
}  // namespace rw
