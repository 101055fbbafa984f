// Back from a bonus that a pick led into, the main meters take the bonus stage's; the trigger's remaining win rolls up when
// the return ends. Back from any other bonus, the meters are set the common way.
#include "common/MainUtility/MainPrepStage.h"

#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

struct CommonMeters : Extension<PrepStage> {
    HOOK(common_SetMeterPanelMessages, void(GameStage& previousStage));
};

void SetMeterPanelMessages(PrepStage& self, GameStage& previousStage) {
    Game& game = self.game;
    if (!SuperSelectOf(game).winAfterBonus) return self.Ext<CommonMeters>().common_SetMeterPanelMessages(previousStage);
    StageUtility& main = *game.MainUtility;
    main.credits = game.BonusUtility->credits;
    main.winMeter = game.BonusUtility->winMeter;
    game.SystemText->Update->ReturnFromBonus();
}

void Load(Game& game) {
    PrepStage& prepStage = *game.MainUtility->PrepStage;
    prepStage.Ext<CommonMeters>().common_SetMeterPanelMessages = prepStage.SetMeterPanelMessages.Get();
    prepStage.SetMeterPanelMessages = SetMeterPanelMessages;
}

const Module module{"MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
