// The bonus stage's "animate": a copy of the main state as it is when the bonus root loads.
#include "common/BonusRoot.h"

namespace rw {
namespace {

void Load(Game& game) {
    CopyMainState(game, "animate");
}

const Module module{"BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw
