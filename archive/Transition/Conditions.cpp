// The older generation's acknowledge rule, until a platform gives its own, lets every acknowledge condition pass at once.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

bool Acknowledged(Condition&) {
    return true;
}

void Load(Game& game) {
    game.Transition->Condition->Acknowledge->Evaluate = Acknowledged;
}

const Module module{"Transition/Conditions", Load};

}  // namespace
}  // namespace rw
