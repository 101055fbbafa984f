// The intro into the free spins plays the movie made for the number of free spins stored for the bonus; its sound, its
// text and its timing are the framework's.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

// Worked out at the intro's reset and at every frame, so it follows the trigger being presented.
std::string StoredSpinsAsset(Game& game) {
    return Cat("TransitionIntro", game.StoredBonusSpins.size());
}

void Load(Game& game) {
    TransitionState& intro = *game.TransitionStates.Slot<TransitionState>("TransitionIntro");
    intro.Components[1] = Owned<Component>(game.Transition->Movie(StoredSpinsAsset));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
