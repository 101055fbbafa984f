// The pick intro's sound "PickIntro" is not cut as the intro ends: it plays to its end into the states after it.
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
