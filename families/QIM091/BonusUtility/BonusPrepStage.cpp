// The free spins begin with the win of the spin that led into them on the meter, always, and with no multiplier award and
// no activators counted; a retrigger keeps all of them.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "families/QIM091/QIM091.h"

namespace rw {
namespace {

void StartMultiplierBonus(Previous<&PrepStage::SetMeterPanelMessages> previous, PrepStage& self, GameStage& previousStage) {
    previous(self, previousStage);
    Game& game = self.game;
    if (previousStage.GetName() == "Bonus") return;
    game.BonusUtility->winMeter = game.MainUtility->winMeter;
    MultiplierBonus& bonus = BonusOf(game);
    bonus.bonusMultAward = 0;
    bonus.activatorsCollected = 0;
    bonus.bonusMultiplier = 1;
}

void Load(Game& game) {
    game.BonusUtility->PrepStage->SetMeterPanelMessages.Wrap(StartMultiplierBonus);
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
