// The way back from the free spins: the math screen's movie, its sound playing on, and the bonus total fading by the layout's
// outro times as they stand. It swaps at 1.5 s, whatever the layout's swap time, and ends with its movie.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    Transition& t = *game.Transition;
    game.TransitionStates["Mathscreen"] =
        FixedTransition(t, "BonusToMathscreen", false, {LiveFadingText(t, "TotalBonusWin", TotalBonusWin, true)}, true);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
