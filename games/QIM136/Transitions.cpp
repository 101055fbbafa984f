// The choice intro's sound plays on into the choice loop.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr int IntroSound = 2;

void Load(Game& game) {
    TransitionState& intro = *game.TransitionStates.Slot<TransitionState>("TransitionIntro");
    intro.Components[IntroSound] = Owned<Component>(game.Transition->EnduringSound("PickIntro"));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
