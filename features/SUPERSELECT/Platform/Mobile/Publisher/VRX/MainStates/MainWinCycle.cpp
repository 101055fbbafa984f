// The big-win check counts the pick's credits: the act's whole win, or the bonus's after it.
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

Money GetWinValue(State& self) {
    Game& game = self.game;
    if (game.MainUtility->returnFromBonus) return game.Utility().winMeter;
    return (*game.Utility().parseAwards).ComputeWin() + SuperSelectOf(*game.MainUtility).pickWinAmount;
}

void Load(Game& game) {
    game.MainStates.winCycle->Ext<WinValue>().GetWinValue = GetWinValue;
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
