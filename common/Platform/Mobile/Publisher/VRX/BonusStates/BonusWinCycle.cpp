// The free spins' win cycle ends as the main one does; a resumed cycle is no new one.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"

namespace rw {
namespace {

void Load(Game& game) {
    WinCycle* const bonus = BonusEndsAsMain(game);
    if (!bonus) return;
    bonus->Ext<WinValue>().GetWinValue = game.MainStates.winCycle->Ext<WinValue>().GetWinValue.Get();
}

const Module module{"Platform/Mobile/Publisher/VRX/BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
