// The roll-up start differs from the framework's in one way: a roll-up always lasts as long as its roll-up sound, whatever
// the roll-up type, the speed tables, the celebration's cap and the term offset say.
#include "common/RollupPlayer.h"

#include "common/Game.h"

namespace rw {
namespace {

void Start(Previous<&RollupPlayer::Start> previous, RollupPlayer& self, const Money& win, const Money& bet, std::optional<double> ratio) {
    previous(self, win, bet, ratio);
    if ((ratio ? *ratio : Ratio(win, bet)) <= 0) return;
    self.targetTime = self.startTime + self.game.Rollup->CalculateTargetTimeBySound(self.rollupName);
}

void Load(Game& game) {
    game.RollupPlayer->Start.Wrap(Start);
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
