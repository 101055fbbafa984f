// Into the bonus: the host learns of it first.
#include "common/Game.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"

namespace rw {

// Tells the host about the bonus by wrapping the bonus stage's exec: EnterBonus sends the flag,
// then runs the earlier body with the same arguments and returns its state unchanged.
void SendBonusFlag(Game& game, bool inBonus);

namespace {

Ref<State> EnterBonus(Previous<&PrepStage::exec> previous, PrepStage& self, StageUtility& utility, GameStage& previousStage) {
    SendBonusFlag(self.game, true);
    return previous(self, utility, previousStage);
}

void Load(Game& game) {
    if (game.BonusUtility && game.BonusUtility->PrepStage) game.BonusUtility->PrepStage->exec.Wrap(EnterBonus);
}

const Module module{"Platform/Mobile/Publisher/VRX/BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
