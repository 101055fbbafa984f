// A new bonus starts the total again from the layout's value; a retrigger keeps it.
#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "features/INCREASINGMULTIPLIERS/IncreasingMultipliers.h"

namespace rw {
namespace {

void SetMeterPanelMessages(Previous<&PrepStage::SetMeterPanelMessages> previous, PrepStage& self, GameStage& previousStage) {
    previous(self, previousStage);
    Game& game = self.game;
    if (previousStage.GetName() != "Bonus") TotalOf(game).TotalMultiplier = MultiplierConfig(game).Number("STARTING_MULTIPLIER");
}

void Load(Game& game) {
    game.BonusUtility->PrepStage->SetMeterPanelMessages.Wrap(SetMeterPanelMessages);
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
