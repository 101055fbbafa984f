// An act that changes stage counts nothing up: a trigger or a retrigger ends any roll-up at once and starts none.
#include "common/RollupPlayer.h"

#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

void NoCountUpAcrossStages(Previous<&RollupPlayer::Start> previous, RollupPlayer& self, const Money& win, const Money& bet,
                           std::optional<double> ratio) {
    const auto results = self.game.GameResults.find(self.game.StageName());
    const host::Act* act = results == self.game.GameResults.end() ? nullptr : results->second.acts.Find(self.game.Utility().CurrentAct);
    if (act && act->nextStageKey) return self.Slam();
    previous(self, win, bet, ratio);
}

void Load(Game& game) {
    game.RollupPlayer->Start.Wrap(NoCountUpAcrossStages);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
