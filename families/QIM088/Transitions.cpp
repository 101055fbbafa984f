// Plainer transitions than the common ones: each ends with its movie, the stages swap at 1.5 s, the intro counts no spins,
// and only the total's sound outlasts its transition.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates["TransitionIntro"] =
        t.IntoBonus({t.Movie("TransitionIntro"), t.Sound("TransitionIntro")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
    game.TransitionStates["Mathscreen"] = t.FromBonus({t.Movie("BonusToMathscreen"), t.EnduringSound("BonusToMathscreen"),
                                                       t.AlphaText("TotalBonusWin", TotalBonusWin, 0.4, 0.6, 4.1, 4.6)},
                                                      when.AssetComplete(1), when.TimeElapsed(SwapTime));
    game.TransitionStates["BonusComplete"] =
        t.FromBonus({t.Movie("BonusComplete"), t.Sound("BonusComplete")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
