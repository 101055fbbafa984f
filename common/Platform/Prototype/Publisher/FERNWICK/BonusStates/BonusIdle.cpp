// The free spins go on by themselves; a bonus that the fortune wheel gave ends with the fortune transition to the stake pick.
#include "common/MainStates/Idle.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"

namespace rw {
namespace {

Ref<State> DeriveNextState(Idle& self, std::string_view name) {
    Game& game = self.game;
    game.UI_ACTIVE = true;
    std::string next(name);
    const bool due =
        game.Now() > game.Utility().timer + self.SpinDelay || game.Platform->Input->SpinPressed() || game.Autoplay->SpinsRemaining > 0;
    if (due) next = (*game.BonusUtility->newBet)();
    const bool fortuneBonus = game.Ext<FortuneSpin>().currentFeature.find("FortuneBonus") != std::string::npos;
    if (Fortune(game).inFortuneSpin && (next == "Mathscreen" || next == "BonusComplete") && fortuneBonus)
        next = HandBackToStakePick(game, "FortuneSpinIntoBonus");
    return game.SlotState->DeriveNextState(self, next);
}

void Load(Game& game) {
    if (const Ref<State> idle = game.BonusStates.Find("idle")) idle->DeriveNextState = DeriveNextState;
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/BonusStates/BonusIdle", Load};

}  // namespace
}  // namespace rw
