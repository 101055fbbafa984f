// The pick's roll-up moves the experience meters by its share of the act's win, any other roll-up to the act's final
// experience, and a tournament leaves them alone; experience earned elsewhere only queues its level-ups.
#include "common/MetaGame.h"

#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void RollupStart(MetaGame& self, const Money& amount) {
    Game& game = self.game;
    const host::Act* const act = game.FindCurrentAct();
    if (self.Tournament.IsEnabled || !act) return;
    if (PickStageOf(game).InPickBonus) return MoveExperienceByShare(self, *act, amount);
    if (act->gameXP) self.XP_PACKET.game.currentXP = *act->gameXP;
    if (act->playerXP) self.XP_PACKET.player.currentXP = *act->playerXP;
}

void Load(Game& game) {
    if (!game.MetaGame) return;
    MetaGame& meta = *game.MetaGame;
    meta.RollupStart = RollupStart;
    QueueAsynchronousLevelUpsOnly(game);
}

const Module module{"Platform/Mobile/Publisher/VRX/MetaGame", Load};

}  // namespace
}  // namespace rw
