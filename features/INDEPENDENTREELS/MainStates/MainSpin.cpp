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
    return previous && IndependentCellsDiffer(game, *previous);
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.Ext<IndependentSpin>().independent_CheckReelsForReplay = spin.CheckReelsForReplay.Get();
    spin.CheckReelsForReplay = CheckReelsForReplay;
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
