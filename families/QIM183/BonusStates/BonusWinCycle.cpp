// A free spin without a win does not hold the bonus win cycle: there is nothing to show.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

Ref<State> Frame(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    if (game.CurrentAct().win == Money()) game.Utility().allAwardsShown = true;
    return previous(self);
}

void Load(Game& game) {
    if (game.BonusStates.winCycle) game.BonusStates.winCycle->exec.Wrap(Frame);
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
