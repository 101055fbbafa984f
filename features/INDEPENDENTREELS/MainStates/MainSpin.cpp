// A replay on an independent stage sets the cells to the previous game's picture first when any cell shows another stop.
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

namespace rw {
namespace {

bool CheckReelsForReplay(Spin& self) {
    Game& game = self.game;
    if (!Contains(game.Stage->GetMathFlags(), "Independent")) return self.Ext<IndependentSpin>().independent_CheckReelsForReplay();
    const std::optional<Act>& previous = game.MainUtility->newBet->PrevGameResults;
    if (!previous) return false;
    const Grid<int>& shown = IndependentStopsOf(game, *previous);
    const IndependentAct* fields = game.CurrentAct().FindExt<IndependentAct>();
    if (!fields || !fields->prevStops) Fail("the act has no prevStops");
    const Grid<int>& before = *fields->prevStops;
    for (int reel = 1; reel <= shown.size(); ++reel)
        for (int segment = 1; segment <= shown[reel].size(); ++segment)
            if (!before.Has(reel) || before[reel].ValueOr(segment, -1) != shown[reel][segment]) return true;
    return false;
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.Ext<IndependentSpin>().independent_CheckReelsForReplay = spin.CheckReelsForReplay.Get();
    spin.CheckReelsForReplay = CheckReelsForReplay;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
