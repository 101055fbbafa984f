// The count-up of the free spins draws beneath the fortune transition that leads into it.
#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (const Ref<State> rollup = game.BonusStates.Find("freeSpinMeterRollup")) rollup->TransitionCallback = DrawStateBeneath;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/BonusStates/BonusFreeSpinMeterRollup", Load};

}  // namespace
}  // namespace rw
