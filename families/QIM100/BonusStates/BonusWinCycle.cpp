// While the free games' win cycle animates every winner at once, the cells of the award being shown play on the win-cycle
// layer and the others, the locked wilds among them, on the locked-wild layer beneath.
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void ShownAwardOverLockedWilds(WinCycle& self, const Award*) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const int shownLayer = game.Layer("SymbolAnimation"), lockedLayer = game.Layer("LockedWild");
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment) {
            if (!FindCell(utility.AnimateMatrix, reel, segment) || !utility.AnimateMatrix[reel][segment]) continue;
            const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment);
            if (!movie) continue;
            self.DrawSymbolMovieAtPosition(reel, segment, *movie, cells[reel][segment].winningSymbol ? shownLayer : lockedLayer);
            if (self.HideStatics) game.VisibleSymbolAttr->Hide(reel, segment);
        }
}

void Load(Game& game) {
    game.BonusStates.winCycle->DoContinuousAnimation = ShownAwardOverLockedWilds;
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
