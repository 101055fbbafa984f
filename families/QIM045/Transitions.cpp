// The intro movie counts the free spins that the triggering act awards: "TransitionIntro10" for ten.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

std::string IntroMovie(Game& game) {
    return Cat("TransitionIntro", FreeSpinsWon(game));
}

void Load(Game& game) {
    TransitionState& intro = *game.TransitionStates.Slot<TransitionState>("TransitionIntro");
    intro.Components[1] = game.Transition->Movie(IntroMovie);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
