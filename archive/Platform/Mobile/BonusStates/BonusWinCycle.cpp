// The free spins' win cycle ends as the main one does, with its win box; a cycle resumed after a pop-up is no new one.
#include "archive/Platform/Mobile/OlderMobile.h"
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"

namespace rw {
namespace {

void WinCycleStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    if (!(from && from->SuspendedState)) self.game.MetaGame->WinCycleStart();
    previous(self, from);
}

void Load(Game& game) {
    const Ref<WinCycle> bonus = game.BonusStates.winCycle;
    const Ref<WinCycle> main = game.MainStates.winCycle;
    if (!bonus || !main) return;
    bonus->OnStateStart.Wrap(WinCycleStart);
    bonus->DeriveNextState = main->DeriveNextState;
    bonus->ShouldTransitionStates = main->ShouldTransitionStates;
    bonus->FinishActAlternativeCheck = main->FinishActAlternativeCheck;
    bonus->FinishActAlternative = main->FinishActAlternative;
    bonus->HandleLevelUp = main->HandleLevelUp;
    GiveOlderMobileWinBox(*bonus, main->DrawWinBox);
}

const Module module{"Platform/Mobile/BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
