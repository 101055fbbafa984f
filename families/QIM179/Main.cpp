// The family's start-up: the stacked-major transform state of the transforming-majors family, and the module after it.
// No state of this family leads to "transform".
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("MainStates/MainTransform");
    game.Load("MainStates/MainTransformAnimate");
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
