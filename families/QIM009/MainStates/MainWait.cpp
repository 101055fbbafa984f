// A pick act that comes while the host's answer is outstanding starts the pick once the answer is in: spun, it would land
// on no stops and never pay the multiplied win.
#include "common/Game.h"
#include "common/MainStates/Wait.h"
#include "families/QIM009/QIM009.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainStates.wait->DeriveNextState.Wrap(PickAfterWait);
}

const Module module{"MainStates/MainWait", Load};

}  // namespace
}  // namespace rw
