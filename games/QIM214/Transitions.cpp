// The family's choice into the free games, with the intro's sound played on into the choice loop: it is not cut when the
// intro's movie ends.
#include "common/Game.h"
#include "common/Transition/ChoiceChain.h"

namespace rw {
namespace {

void Load(Game& game) {
    EnduringIntroSound(game, "PickIntro");
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
