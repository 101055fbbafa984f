// The bonus meter writes the running total as "X" and the number.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "features/INCREASINGMULTIPLIERS/IncreasingMultipliers.h"

namespace rw {
namespace {

std::string GetMultiplierString(CommonRender& self) {
    return Cat("X", NumberText(self.game.Utility().Ext<BonusMultiplier>().TotalMultiplier));
}

void Load(Game& game) {
    game.BonusUtility->CommonRender->Ext<TotalMultiplierMeter>().GetMultiplierString = GetMultiplierString;
}

const Module module{"BonusUtility/BonusCommonRender", Load};

}  // namespace
}  // namespace rw
