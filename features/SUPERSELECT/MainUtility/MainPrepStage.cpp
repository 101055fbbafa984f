// Back from the bonus, the main meters take the bonus stage's; the trigger's remaining win rolls up when the return ends.
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void SetMeterPanelMessages(PrepStage& self, GameStage&) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    main.credits = game.BonusUtility->credits;
    main.winMeter = game.BonusUtility->winMeter;
    game.SystemText->Update->ReturnFromBonus();
}

void Load(Game& game) {
    game.MainUtility->PrepStage->SetMeterPanelMessages = SetMeterPanelMessages;
}

const Module module{"MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
