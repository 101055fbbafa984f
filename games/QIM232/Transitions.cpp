// The way back from the free spins: the math screen's movie, its sound playing on, and the bonus total fading by the layout's
// outro times as they stand. It swaps at 1.5 s, whatever the layout's swap time, and ends with its movie.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    game.TransitionStates["Mathscreen"] = t.FromBonus(
        {t.Movie("BonusToMathscreen"), t.EnduringSound("BonusToMathscreen"), LiveFadingText(t, "TotalBonusWin", TotalBonusWin, true)},
        when.AssetComplete(1), when.TimeElapsed(1.5));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
