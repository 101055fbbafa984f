// The choice intro's sound plays on into the choice loop.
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
