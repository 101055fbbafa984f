// The intro movie counts the free spins that the spin's first act awards, "TransitionIntro10" for ten, whichever act
// triggered.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

std::string IntroMovie(Game& game) {
    const auto results = game.GameResults.find("Main");
    const host::Act* const first = results == game.GameResults.end() ? nullptr : results->second.acts.Find(1);
    return Cat("TransitionIntro", first ? first->nextStageSpins : 0);
}

void Load(Game& game) {
    TransitionState& intro = *game.TransitionStates.Slot<TransitionState>("TransitionIntro");
    intro.Components[1] = game.Transition->Movie(IntroMovie);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
