// After the free games or the reward picks, a level gained during the act leads on to the level-up.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"

namespace rw::QIM191 {
namespace {

Ref<State> OnToLevelUp(Previous<&State::exec> previous, State& self) {
    Ref<State> next = previous(self);
    Game& game = self.game;
    if (game.MetaGame && game.MetaGame->Metagame.AdvancedDuringThisAct()) return game.SlotState->DeriveNextState(self, "levelUp");
    return next;
}

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle->exec.Wrap(OnToLevelUp);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw::QIM191
