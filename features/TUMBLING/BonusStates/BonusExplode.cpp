// The bonus stage's "explode": a copy of the main state, which still reads the main state's oversize switch.
#include "common/BonusRoot.h"

namespace rw {
namespace {

void Load(Game& game) {
    CopyMainState(game, "explode");
}

const Module module{"BonusStates/BonusExplode", Load};

}  // namespace
}  // namespace rw
