// The win cycle: fireworks for its celebration, and on an act that leads to another stage it passes over the split
// symbols' awards.
#include <algorithm>

#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

constexpr int SplitSymbols[] = {16, 17};

// Read by the award advance under the main state's name, so it rules the win cycles of both stages.
bool SkipSplitAwardsBeforeStageChange(WinCycle& self, const host::Award& award) {
    const host::Act* const act = self.game.FindCurrentAct();
    if (!act || !act->nextStageKey || !award.type) return false;
    return std::ranges::find(SplitSymbols, *award.type) != std::end(SplitSymbols);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.SkipAward = SkipSplitAwardsBeforeStageChange;
    winCycle.CelebrationMovie = "MobileCelebration_Fireworks";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
