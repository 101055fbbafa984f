// The math screen on fixed timing: the bonus total fades in from 0.8 s to 1 s and out from 3.1 s to 3.45 s, the stages swap
// at 1.5 s, and its sound stops with it.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.TransitionStates["Mathscreen"] = FixedMathscreen(*game.Transition, {0.8, 1.0, 3.1, 3.45});
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
