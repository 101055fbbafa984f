// The four transitions as chains of intro, loop and outro movies, with the awarded spins and the bonus total as plain text.
// The retrigger pop-up swaps no stage: the bonus is not prepared again, so the meter's count after it goes on to the idle,
// and the retriggering spin's win cycle does not resume.
#include "common/Game.h"
#include "common/TransitionState.h"
#include "families/QIM037/QIM037.h"

namespace rw {
namespace {

constexpr double IntroSwapTime = 1.0;
constexpr double BonusCompleteSwapTime = 1.5;
constexpr double RetriggerTime = 3;

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;

    const Ref<TransitionState> intro =
        t.New({t.Movie("TransitionIntro"), t.EnduringSound("TransitionIntro")}, when.AssetComplete(1), when.TimeElapsed(IntroSwapTime));
    intro->OnStateStart.Wrap(KeepAwardedSpins);
    const Ref<TransitionState> introLoop =
        t.New({t.Movie("TransitionLoop"), t.Text("SpinsAwarded", Word(AwardedSpins)), t.EnduringSound("TransitionLoop")},
              when.AssetComplete(1), std::nullopt);
    const Ref<TransitionState> introOutro =
        t.IntoBonus({t.Movie("TransitionOutro"), t.EnduringSound("TransitionOutro")}, when.AssetComplete(1), std::nullopt);
    intro->Chain(introLoop->Chain(*introOutro));
    game.TransitionStates["TransitionIntro"] = intro;

    const Ref<TransitionState> mathscreen =
        t.New({t.Movie("MathscreenIntro"), t.EnduringSound("Mathscreen")}, when.AssetComplete(1), std::nullopt);
    // The stages swap as the loop ends, in its last frame.
    const Ref<TransitionState> mathscreenLoop =
        t.New({t.Movie("MathscreenLoop"), t.Text("TotalBonusWin", Word(TotalBonusWin))}, when.AssetComplete(1), when.AssetComplete(1));
    const Ref<TransitionState> mathscreenOutro = t.FromBonus({t.Movie("MathscreenOutro")}, when.AssetComplete(1), std::nullopt);
    mathscreen->Chain(mathscreenLoop->Chain(*mathscreenOutro));
    game.TransitionStates["Mathscreen"] = mathscreen;

    game.TransitionStates["BonusComplete"] = t.FromBonus({t.Movie("BonusComplete"), t.EnduringSound("BonusComplete")},
                                                         when.AssetComplete(1), when.TimeElapsed(BonusCompleteSwapTime));

    const Ref<ComponentList> popUp = game.Make<ComponentList>(Components{t.Sprite("RetriggerPopup", {})});
    const Ref<ComponentList> never = game.Make<ComponentList>();
    game.TransitionStates["Retrigger"] =
        t.Retrigger([](Game&) { return 1; }, popUp, never, never, never, when.TimeElapsed(RetriggerTime), std::nullopt);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
