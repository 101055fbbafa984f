// The free-spin meter's count-up sound.
#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

// A bonus of more than eight free spins counts up with the larger sound, retriggered spins too.
std::string GetIncrementSound(FreeSpinMeterRollup& self) {
    return self.game.Stage->totalSpins() > 8 ? "FSIncrement2" : "FSIncrement";
}

void Load(Game& game) {
    game.BonusStates.freeSpinMeterRollup->GetIncrementSound = GetIncrementSound;
}

const Module module{"BonusStates/BonusFreeSpinMeterRollup", Load};

}  // namespace
}  // namespace rw
