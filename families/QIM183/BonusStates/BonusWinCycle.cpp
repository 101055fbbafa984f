// A free spin without a win does not hold the bonus win cycle: there is nothing to show. The frame is the main win cycle's,
// as it stands now, run on this copy.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The framework's id of the bonus copy, whose parent is the main win cycle.
constexpr std::string_view CopyId = "BonusStates.winCycle";

Ref<State> Frame(State& self) {
    Game& game = self.game;
    if (game.CurrentAct().win == Money()) game.Utility().allAwardsShown = true;
    return self.Parent(CopyId).CallFor(self);
}

void Load(Game& game) {
    if (game.BonusStates.winCycle) game.BonusStates.winCycle->exec = Frame;
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
