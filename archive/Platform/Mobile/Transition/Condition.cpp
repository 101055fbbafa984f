// On the older phones a transition that waits for the player goes on at the first tap: the frame the finger goes down.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/Transition/Conditions.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

bool Tapped(Condition& self, TransitionState*, std::optional<double>) {
    return self.game.Input->GetBufferedMouseButton(MOUSE_LEFT);
}

void Load(Game& game) {
    game.Transition->Condition->Acknowledge->Evaluate = Tapped;
}

const Module module{"Platform/Mobile/Transition/Condition", Load};

}  // namespace
}  // namespace rw
