// The free spins' start, in place of the framework's: they begin with the win of the spin that led into them on the meter,
// always, and with no multiplier award and no activators counted; a retrigger keeps all of them.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "families/QIM091/QIM091.h"

namespace rw {
namespace {

void SetMeterPanelMessages(PrepStage& self, GameStage& previousStage) {
    Game& game = self.game;
    StageUtility& bonus = *game.BonusUtility;
    if (previousStage.GetName() == "Bonus") {
        game.Print("Transitioning to self: retrigger! ({})", game.Stage->GetName());
        bonus.justRetriggered = true;
        return;
    }
    const StageUtility& main = *game.MainUtility;
    for (MessageLine* line : {&bonus.messages.left, &bonus.messages.center, &bonus.messages.right}) *line = {};
    GameStage& stage = *game.BonusStage;
    stage.SetSpinsPlayed(0);
    bonus.winMeter = main.winMeter;
    MultiplierBonus& multiplier = BonusOf(game);
    multiplier.bonusMultAward = 0;
    bonus.totalFreeSpinsMeter = 0;
    bonus.CurrentAct = 1;
    multiplier.activatorsCollected = 0;
    multiplier.bonusMultiplier = 1;
    stage.SetBetLevel(previousStage.GetBetLevel());
    stage.SetBetMultiplier(static_cast<int>(previousStage.GetBetMultiplier()));
    bonus.credits = main.credits;
}

void Load(Game& game) {
    game.BonusUtility->PrepStage->SetMeterPanelMessages = SetMeterPanelMessages;
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
