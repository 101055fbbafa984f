// The transition into the free spins is a five-way choice; the reveal shows the chosen option with one sound for all.
// The free games are not dressed by the choice, and the main stage's act number is left as the host's answer finds it.
#include "common/Game.h"
#include "families/QIM001/QIM001.h"

namespace rw {
namespace {

std::string RevealMovie(Game& game) {
    return WithChoice(game, "PickOutro");
}

void Load(Game& game) {
    BuildChoiceChain(game, {.introMovie = "PickIntro",
                            .introSound = "PickIntro",
                            .loopMovie = "PickLoop",
                            .loopSound = "PickLoop",
                            .revealMovie = RevealMovie,
                            .revealSound = "PickOutro",
                            .holdAct = false});
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
