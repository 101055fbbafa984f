// Where the free games' win rolls up after them (POST_ROLL_UP "TRUE"), the credits start the return from the host's balance
// less that win. The host holds the trigger's own win as well, which no meter has counted yet: the return pays it through
// the trigger's award as it ends, so the credits start without it too.
#include "common/MainUtility/MainPrepStage.h"

#include "common/Game.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM192/QIM192.h"

namespace rw {
namespace {

void HoldTheTriggersWinBack(Previous<&PrepStage::SetMeterPanelMessages> previous, PrepStage& self, GameStage& previousStage) {
    previous(self, previousStage);
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    if (game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE") && TriggerOf(game).mainWinRollupPending)
        main.credits -= main.GoToWinCycle->ComputeWin();
}

void Load(Game& game) {
    game.MainUtility->PrepStage->SetMeterPanelMessages.Wrap(HoldTheTriggersWinBack);
}

const Module module{"MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
