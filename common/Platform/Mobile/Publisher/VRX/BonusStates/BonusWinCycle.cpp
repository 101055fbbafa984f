// The free spins' win cycle ends as the main one does; a resumed cycle is no new one.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"

namespace rw {
namespace {

void Load(Game& game) {
    const Ref<WinCycle> bonus = game.BonusStates.winCycle;
    const Ref<WinCycle> main = game.MainStates.winCycle;
    if (!bonus || !main) return;
    bonus->OnStateStart.Wrap(MetaGameWinCycleStart);
    bonus->DeriveNextState = main->DeriveNextState;
    bonus->FinishActAlternativeCheck = main->FinishActAlternativeCheck;
    bonus->FinishActAlternative = main->FinishActAlternative;
    bonus->HandleLevelUp = main->HandleLevelUp;
    bonus->Ext<WinValue>().GetWinValue = main->Ext<WinValue>().GetWinValue.Get();
    bonus->ShouldTransitionStates = main->ShouldTransitionStates;
}

const Module module{"Platform/Mobile/Publisher/VRX/BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
