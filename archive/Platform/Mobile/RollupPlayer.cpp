// The experience bars follow the roll-up: its start moves the act's targets along with it.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/MetaGame.h"

namespace rw {
namespace {

void StartWithExperience(Previous<&RollupPlayer::Start> previous, RollupPlayer& self, const Money& win, const Money& bet,
                         std::optional<double> ratio) {
    previous(self, win, bet, ratio);
    self.game.MetaGame->RollupStart(win);
}

void Load(Game& game) {
    game.RollupPlayer->Start.Wrap(StartWithExperience);
}

const Module module{"Platform/Mobile/RollupPlayer", Load};

}  // namespace
}  // namespace rw
