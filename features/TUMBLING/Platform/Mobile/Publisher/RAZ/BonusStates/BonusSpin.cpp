// On RAZ a free spin slams as the main spin does: on the spin press alone, and a tumble only where the layout allows it.
#include "common/Game.h"
#include "features/TUMBLING/Platform/Mobile/Publisher/RAZ/RazSpin.h"

namespace rw {
namespace {

void Load(Game& game) {
    SlamOnSpinPressOnly(game.BonusStates.Find("spin"));
}

const Module module{"Platform/Mobile/Publisher/RAZ/BonusStates/BonusSpin", Load};

}  // namespace
}  // namespace rw
