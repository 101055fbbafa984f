// The older form of the steps, as plain bonus states that a game enters by "highlight": the same presentation, with the
// record in the bonus stage's members. The capture that brings the count to the maximum exactly leads to the banner.
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/MainUtility/MainParseAwards.h"
#include "features/MAJORCAPTURE/MajorCapture.h"

namespace rw {
namespace {

// The scan is a hook that the game supplies, since nothing in this module sets it; an unset one
// fails here with a message of its own, before the call.
bool CheckForCaptures(Game& game) {
    BonusCaptures& record = BonusCapturesOf(game);
    if (!record.CheckForCaptures) Fail("the bonus stage has no CheckForCaptures for its \"capture\" state");
    return record.CheckForCaptures(game.CurrentAct().awards);
}

// The name from the award parsing goes through ParseOrMoveOn, so an act whose awards are all gone
// and whose parsing answers "invalid" goes on to the next act or to idle.
std::string Parse(Game& game) {
    return ParseOrMoveOn(game, (*game.Utility().parseAwards)());
}

void HighlightStart(State& self, State*) {
    StartHighlight(self.game, BonusCapturesOf(self.game).captureAward);
}

// DrawHighlight draws the stage itself, hence no DrawStage here as in the capture and banner
// frames.
Ref<State> HighlightFrame(OlderHighlight& self) {
    const bool over = DrawHighlight(self.game, BonusCapturesOf(self.game).captureAward, self.fadeDuration, self.totalDuration);
    return self.DeriveNextState(over ? "capture" : self.Name);
}

void CaptureStart(State& self, State*) {
    StartCaptureMovie(self.game, BonusCapturesOf(self.game).capturedSymbol);
}

// The capture joins the list before the scan and the count, so both see it. With a maximum of 4
// and three captured, the push makes 4: another new major still goes to "highlight" first,
// otherwise "captureBanner" follows. The parsing runs only when neither does, because the banner
// runs it at its own end.
Ref<State> CaptureFrame(State& self) {
    Game& game = self.game;
    BonusCaptures& record = BonusCapturesOf(game);
    const int capture = record.capturedSymbol;
    std::string next = self.Name;
    if (DrawCaptureMovie(game, capture)) {
        record.captures.push_back(capture);
        EndCaptureMovie(game, capture);
        if (CheckForCaptures(game))
            next = "highlight";
        else
            next = record.captures.size() == record.MaxCaptures ? "captureBanner" : Parse(game);
    }
    // Drawn whichever way the frame went, so the one on which the movie ends shows the stage too.
    DrawStage(game);
    return self.DeriveNextState(next);
}

// Brings back the cells that the highlight hid. The sound test keeps a "CompleteShrink" that is
// already playing from being started again.
void CaptureEnd(State& self, State* next) {
    ShowAllCells(self, next);
    Game& game = self.game;
    if (BonusCapturesOf(game).captures.size() == BonusCapturesOf(game).MaxCaptures && !game.Slot->IsSoundPlaying("CompleteShrink"))
        game.Slot->PlaySound("CompleteShrink");
}

void BannerStart(State& self, State*) {
    StartBanner(self.game);
}

// The parsing that the capture frame left out for a full list runs here, once the banner is over;
// until then the state names itself and stays.
Ref<State> BannerFrame(State& self) {
    Game& game = self.game;
    const std::string next = DrawBanner(game) ? Parse(game) : self.Name;
    DrawStage(game);
    return self.DeriveNextState(next);
}

void BannerEnd(State& self, State*) {
    BonusCapturesOf(self.game).all4captured = true;
}

// The names given here must match the strings that the frames return, as those choose the next
// state.
void Load(Game& game) {
    const Ref<OlderHighlight> highlight = game.Make<OlderHighlight>("highlight");
    highlight->fadeDuration = LayoutScenes(game).GetSceneFloat("HIGHLIGHT", "FADE_TIME");
    highlight->totalDuration = LayoutScenes(game).GetSceneFloat("HIGHLIGHT", "TOTAL_TIME");
    highlight->exec = HighlightFrame;
    highlight->OnStateStart = HighlightStart;
    highlight->OnStateEnd = ShowAllCells;
    const Ref<State> capture = game.Make<State>("capture");
    capture->exec = CaptureFrame;
    capture->OnStateStart = CaptureStart;
    capture->OnStateEnd = CaptureEnd;
    const Ref<State> banner = game.Make<State>("captureBanner");
    banner->exec = BannerFrame;
    banner->OnStateStart = BannerStart;
    banner->OnStateEnd = BannerEnd;
    for (const Ref<State>& state : {Ref<State>(highlight), capture, banner}) game.BonusStates.Add(state);
}

const Module module{"BonusStates/BonusCapture", Load};

}  // namespace
}  // namespace rw
