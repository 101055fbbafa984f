// A spin, or a replay, starts the spinning flag; the next act of the same spin does not.
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

std::string StartSpin(NewBet& self) {
    LootFlagsOf(self.game).IsSpinning = true;
    return self.Ext<LootNewBet>().lootlineStartSpin();
}

void Load(Game& game) {
    NewBet& newBet = *game.MainUtility->newBet;
    newBet.Ext<LootNewBet>().lootlineStartSpin = newBet.StartSpin.Get();
    newBet.StartSpin = StartSpin;
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
