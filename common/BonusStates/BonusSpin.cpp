// The bonus stage's "spin": a copy of the main state as it is when the bonus root loads.
#include "common/BonusRoot.h"

namespace rw {
namespace {

void Load(Game& game) {
    CopyMainState(game, "spin");
}

const Module module{"BonusStates/BonusSpin", Load};

}  // namespace
}  // namespace rw
