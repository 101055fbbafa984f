// An act that changes stage counts nothing up: a trigger or a retrigger ends any roll-up at once and starts none.
#include "common/RollupPlayer.h"

#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

void NoCountUpAcrossStages(Previous<&RollupPlayer::Start> previous, RollupPlayer& self, const Money& win, const Money& bet,
                           std::optional<double> ratio) {
    const host::Act* const act = self.game.FindCurrentAct();
    if (act && act->nextStageKey) return self.Slam();
    previous(self, win, bet, ratio);
}

void Load(Game& game) {
    game.RollupPlayer->Start.Wrap(NoCountUpAcrossStages);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
