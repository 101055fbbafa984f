// Back from the bonus: the host learns that the bonus is over, and the spin may show its big-win pop-up again.
#include "common/MainUtility/MainPrepStage.h"

#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {

void SendBonusFlag(Game& game, bool inBonus) {
    if (game.host.metaGame && game.host.metaGame->CanSetBonusFlag()) game.host.metaGame->SetBonusFlag(inBonus);
}

namespace {

Ref<State> LeaveBonus(Previous<&PrepStage::exec> previous, PrepStage& self, StageUtility& utility, GameStage& previousStage) {
    SendBonusFlag(self.game, false);
    if (LevelUpPopup* popup = LevelUpPopups(self.game)) popup->BigWinPopupDone = false;
    return previous(self, utility, previousStage);
}

void Load(Game& game) {
    game.MainUtility->PrepStage->exec.Wrap(LeaveBonus);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
