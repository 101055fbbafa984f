// On the way back the win meter shows the multiplier award with the free spins' win at once; the credits take it when the
// return's win cycle rolls it up.
#include "common/MainUtility/MainPrepStage.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM091/QIM091.h"

namespace rw {
namespace {

void AddMultiplierAward(Previous<&PrepStage::SetMeterPanelMessages> previous, PrepStage& self, GameStage& previousStage) {
    Game& game = self.game;
    const bool fromBonus = previousStage.GetName() == "Bonus";
    if (fromBonus) game.BonusUtility->winMeter += BonusOf(game).bonusMultAward;
    previous(self, previousStage);
    if (fromBonus) MainFlagsOf(game).justReturnedFromBonus = true;
}

void Load(Game& game) {
    game.MainUtility->PrepStage->SetMeterPanelMessages.Wrap(AddMultiplierAward);
}

const Module module{"MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
