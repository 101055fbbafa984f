// The bonus stage's "preShow": a copy of the main state as it is when the bonus root loads.
#include "common/BonusRoot.h"

namespace rw {
namespace {

void Load(Game& game) {
    CopyMainState(game, "preShow");
}

const Module module{"BonusStates/BonusPreshow", Load};

}  // namespace
}  // namespace rw
