// Fixed transitions into and out of the free games: each ends with its movie and swaps the stages at 1.5 s, whatever the
// layout's swap times; the lookup is the framework's own again. The retrigger stays the common one.
#include "common/Game.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

void Load(Game& game) {
    game.TransitionLookup = TableLookup;
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates["TransitionIntro"] =
        t.IntoBonus({t.Movie("TransitionIntro"), t.Sound("TransitionIntro")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
    game.TransitionStates["Mathscreen"] = t.FromBonus(
        {t.Movie("BonusToMathscreen"), t.Sound("BonusToMathscreen"), t.AlphaText("TotalBonusWin", TotalBonusWin, 2.7, 3, 5, 10)},
        when.AssetComplete(1), when.TimeElapsed(SwapTime));
    game.TransitionStates["BonusComplete"] =
        t.FromBonus({t.Movie("BonusComplete"), t.Sound("BonusComplete")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
