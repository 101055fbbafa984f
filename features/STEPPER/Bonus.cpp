// The bonus start-up of the stepper pack: the same zoom switches stay off in the bonus.
#include "common/StageUtility.h"
#include "features/STEPPER/Stepper.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->LYTOverride = StepperZoomOff;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
