// The pick's roll-up moves the experience meters by its share of the act's win; experience earned elsewhere only queues its
// level-ups.
#include "common/MetaGame.h"

#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void RollupStart(Previous<&MetaGame::RollupStart> previous, MetaGame& self, const Money& amount) {
    previous(self, amount);
    Game& game = self.game;
    if (PickStageOf(game).InPickBonus) MoveExperienceByShare(self, game.CurrentAct(), amount);
}

void Load(Game& game) {
    MetaGame& meta = *game.MetaGame;
    if (meta.RollupStart) meta.RollupStart.Wrap(RollupStart);
    QueueAsynchronousLevelUpsOnly(game);
}

const Module module{"Platform/Mobile/Publisher/VRX/MetaGame", Load};

}  // namespace
}  // namespace rw
