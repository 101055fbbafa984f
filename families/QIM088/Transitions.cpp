// Plainer transitions than the common ones: each ends with its movie, the stages swap at 1.5 s, the intro counts no spins,
// and only the total's sound outlasts its transition.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    SetFixedFreeGameTransitions(game, {0.4, 0.6, 4.1, 4.6}, true);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
