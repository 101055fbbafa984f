// The math screen is the framework's again, in place of the family's plainer one; the other transitions stay the family's.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.TransitionStates["Mathscreen"] = StandardMathscreen(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
