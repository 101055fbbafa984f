// The bonus stage's own mixed-pay marks, which the shared clearing also clears.
#include "common/Game.h"
#include "families/QIM202/QIM202.h"

namespace rw {
namespace {

void Load(Game& game) {
    MixMatrixOf(*game.BonusUtility).MixMatrix.clear();
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
