// The way into the capture-the-majors free games is two steps: the intro, which swaps the stages at 1.5 s and starts the
// initiate music, then the capture intro in the bonus stage, which starts the bonus underscore once that music has ended.
// The two ways back swap at 1.5 s and end on the capture music.
#include "common/BonusRoot.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

Ref<State> StartUnderscoreEarly(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    if (!game.Slot->IsSoundPlaying("BonusInitiateMusicLoop")) StartBonusUnderscore(game);
    return previous(self);
}

// No envelopes while the capture intro shows.
void CaptureStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    Game& game = self.game;
    previous(self, from);
    game.Platform->UI->Ext<MobileUI>().TransitionEnvelope.clear();
    Quillon(game, "OnTransitionEnd");
}

// From then on every transition draws its envelopes, whatever the layout said.
void CaptureEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    Game& game = self.game;
    previous(self, next);
    game.Platform->UI->Ext<MobileUI>().TransitionEnvelope = "TRUE";
}

std::string TotalBonusWinText(Game& game) {
    return TournamentMoney(game, game.BonusUtility->winMeter);
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;

    const Ref<TransitionState> intro =
        t.New({t.Movie("TransitionIntro"), t.Sound("TransitionIntro"), t.EnduringSound("BonusInitiateMusicLoop")}, when.AssetComplete(1),
              when.TimeElapsed(SwapTime));
    const Ref<TransitionState> capture = extendWithId(
        "CaptureIntro", t.IntoBonus({t.Movie("IntroCaptureShrink"), t.Sound("IntroCaptureShrink")}, when.AssetComplete(1), std::nullopt),
        "QIM101.CaptureIntro");
    capture->exec.Wrap(StartUnderscoreEarly);
    capture->OnStateStart.Wrap(CaptureStart);
    capture->OnStateEnd.Wrap(CaptureEnd);
    intro->Chain(*capture);
    game.TransitionStates["TransitionIntro"] = intro;
    game.TransitionStates["CaptureIntro"] = capture;

    game.TransitionStates["BonusComplete"] =
        t.FromBonus({t.Movie("BonusComplete"), t.EnduringSound("BonusComplete"), t.EnduringSound("CaptureMusicShortTerm")},
                    when.AssetComplete(1), when.TimeElapsed(SwapTime));
    game.TransitionStates["Mathscreen"] =
        t.FromBonus({t.Movie("BonusToMathscreen"), t.EnduringSound("BonusToMathscreen"), t.EnduringSound("CaptureMusicLongTerm"),
                     LayoutFadingText(t, "TotalBonusWin", TotalBonusWinText, "TRANSITION.OUTRO_FONT_")},
                    when.AssetComplete(1), when.TimeElapsed(SwapTime));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
