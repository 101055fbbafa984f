// The math screen on fixed timing: the bonus total fades in from 1.6 s to 2.3 s and out from 4.1 s to 4.9 s, and is cut
// off when a shorter movie ends; the stages swap at 1.5 s. The family's intro, bonus end and lookup stay.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    Transition& t = *game.Transition;
    game.TransitionStates["Mathscreen"] =
        FixedTransition(t, "BonusToMathscreen", false, {t.AlphaText("TotalBonusWin", TotalBonusWin, 1.6, 2.3, 4.1, 4.9)});
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
