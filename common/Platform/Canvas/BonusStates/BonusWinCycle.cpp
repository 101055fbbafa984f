// The bonus's win cycle ends as the main one does on the canvas, and tells the meta-game when it starts.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"

namespace rw {
namespace {

void OnStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    self.game.MetaGame->WinCycleStart();
    previous(self, from);
}

void Load(Game& game) {
    const Ref<WinCycle> bonus = game.BonusStates.winCycle, main = game.MainStates.winCycle;
    if (!bonus || !main) return;
    bonus->OnStateStart.Wrap(OnStart);
    bonus->DeriveNextState = main->DeriveNextState;
    bonus->FinishActAlternativeCheck = main->FinishActAlternativeCheck;
    bonus->FinishActAlternative = main->FinishActAlternative;
    bonus->HandleLevelUp = main->HandleLevelUp;
}

const Module module{"Platform/Canvas/BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
