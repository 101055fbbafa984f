// The intro into the bonus keeps the picked major's movie and plays one intro sound for every major.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    const Ref<State> intro = game.TransitionStates.Find("TransitionIntro");
    if (!intro) return;
    intro->As<TransitionState>().Components[2] = game.Transition->EnduringSound("TransitionIntro");
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
