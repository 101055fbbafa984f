// The math screen on fixed timing: the stages swap at 1.5 s, the bonus total fades in from 3 s and out by 5 s, and the screen
// ends with its movie, cutting the text and the sound with it.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr TextFade TotalFade{.inStart = 3, .inDone = 3.5, .outStart = 4.75, .outDone = 5};

void Load(Game& game) {
    game.TransitionStates["Mathscreen"] = FixedMathscreen(*game.Transition, TotalFade);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
