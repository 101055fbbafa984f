// The framework's math screen in place of the family's plainer one, and a bonus completion whose sound plays on past it.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.TransitionStates["Mathscreen"] = StandardMathscreen(game);
    game.TransitionStates["BonusComplete"] = FixedTransition(*game.Transition, "BonusComplete", false, {}, true);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
