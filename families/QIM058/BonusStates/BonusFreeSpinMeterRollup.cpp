// The free-spin meter jumps to the host's total at once, and shows no more than the cap.
#include <algorithm>

#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM058/QIM058.h"

namespace rw {
namespace {

int CappedTotal(FreeSpinMeterRollup& self) {
    return std::min(self.game.Stage->totalSpins(), FreeSpinsCap);
}

void Load(Game& game) {
    FreeSpinMeterRollup& meter = *game.BonusStates.freeSpinMeterRollup;
    meter.SnapToTarget = true;
    meter.GetMeterTarget = CappedTotal;
}

const Module module{"BonusStates/BonusFreeSpinMeterRollup", Load};

}  // namespace
}  // namespace rw
