// On the development platform, a tumbling act's win cycle ends as soon as its presentation is done, or at a click during
// the roll-up, and leads to the explosion; an act that leads to another stage is finished as usual.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

bool ShouldTransitionStates(Previous<&WinCycle::ShouldTransitionStates> previous, WinCycle& self, std::string_view next, bool downward) {
    if (previous(self, next, downward)) return true;
    Game& game = self.game;
    if (next != self.Name && next != "invalid") return false;
    StageUtility& stage = game.Utility();
    const bool presented = Tumbling(game) && stage.allAwardsShown && !game.RollupPlayer->IsRollingUp();
    if (!SlamToExplode(game) && !presented) return false;
    return game.MainUtility->credits >= stage.GetBet() || MoreActs(game);
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (!winCycle) return;
    winCycle->ShouldTransitionStates.Wrap(ShouldTransitionStates);
    ExplodeExitOnTap(*winCycle);
}

const Module module{"Platform/Prototype/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
