// A level reached while the intro paid the trigger's award shows its pop-up before the meter finishes counting.
#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/MetaGame.h"

namespace rw {
namespace {

Ref<State> LevelUpFirst(Previous<&State::DeriveNextState> previous, State& self, std::string_view next) {
    Game& game = self.game;
    const bool advanced = game.MetaGame && game.MetaGame->Metagame.AdvancedDuringThisAct();
    if (advanced && game.MainStates.Find("levelUp")) return previous(self, "levelUp");
    return previous(self, next);
}

void Load(Game& game) {
    game.BonusStates.freeSpinMeterRollup->DeriveNextState.Wrap(LevelUpFirst);
}

const Module module{"BonusStates/BonusFreeSpinMeterRollup", Load};

}  // namespace
}  // namespace rw
