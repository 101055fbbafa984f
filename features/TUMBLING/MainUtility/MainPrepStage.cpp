// The main win meter as it stood before the bonus win replaced it, for what the bonus added.
#include "common/MainUtility/MainPrepStage.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

void SetMeterPanelMessages(Previous<&PrepStage::SetMeterPanelMessages> previous, PrepStage& self, GameStage& previousStage) {
    self.game.Ext<TumblingBonusCredits>().PreBonusWinnings = self.game.MainUtility->winMeter;
    previous(self, previousStage);
}

void Load(Game& game) {
    game.MainUtility->PrepStage->SetMeterPanelMessages.Wrap(SetMeterPanelMessages);
}

const Module module{"MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
