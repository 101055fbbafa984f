// Each partial roll-up of an act (the scene award, the rest of the act's win, the trigger's award in the intro) moves the
// experience meters by its share of the act's win; experience earned elsewhere only queues its level-ups.
#include "common/MetaGame.h"

#include "common/Game.h"

namespace rw {
namespace {

void RollupStart(MetaGame& self, const Money& amount) {
    if (const host::Act* const act = self.game.FindCurrentAct()) MoveExperienceByShare(self, *act, amount);
}

void Load(Game& game) {
    if (!game.MetaGame) return;
    game.MetaGame->RollupStart = RollupStart;
    QueueAsynchronousLevelUpsOnly(game);
}

const Module module{"Platform/Mobile/Publisher/VRX/MetaGame", Load};

}  // namespace
}  // namespace rw
