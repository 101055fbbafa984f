// On the development platform a transition that waits for the player goes on at a click anywhere or a spin press.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Transition/Conditions.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

bool Acknowledged(Condition& self, TransitionState*, std::optional<double>) {
    Game& game = self.game;
    return game.Input->GetBufferedMouseButton(MOUSE_LEFT) || game.Platform->Input->SpinPressed();
}

void Load(Game& game) {
    game.Transition->Condition->Acknowledge->Evaluate = Acknowledged;
}

const Module module{"Platform/Prototype/Transition/Condition", Load};

}  // namespace
}  // namespace rw
