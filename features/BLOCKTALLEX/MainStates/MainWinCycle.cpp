// The win cycle dims the other symbols only where the layout asks and the act's first award is not the bonus award.
#include "common/MainStates/WinCycle.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

bool DimUnlessBonusAward(WinCycle& self) {
    Game& game = self.game;
    if (!game.LYT.IsTrue("WINCYCLE.SHOW_DIM")) return false;
    const List<host::Award>& awards = game.CurrentAct().awards;
    return awards.empty() || awards[1].outcomeType != "Empty";
}

void Load(Game& game) {
    game.MainStates.winCycle->ShouldDimNonWinningSymbols = DimUnlessBonusAward;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
