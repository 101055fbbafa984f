// After the wheel the main win meter holds the wheel's win: the big-win check of the return measures it.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

Money MainWinMeter(State& self) {
    return self.game.MainUtility->winMeter;
}

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle->Ext<WinValue>().GetWinValue = MainWinMeter;
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
