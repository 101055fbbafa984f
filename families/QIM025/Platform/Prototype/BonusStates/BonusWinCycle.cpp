// On the development platform every award of the free spins' win cycle shows the expanded wilds' loop over their static
// images, and the symbol-0 cells that the animate state moved keep their movie over the background piece.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM025/QIM025.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM025.winCycle";
constexpr int KeptSymbol = 0;

// One pass over the cells in reel order, so that where movies overlap a later cell's lies over an earlier one's, whichever
// kind each is.
void WithExpandedWildsAndKeptWins(WinCycle& self, const host::Award& award) {
    self.Parent(Id).DrawAward.Get()(self, award);
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const bool loops = game.Stage->MovieExists(ExpandedWildLoop);
    const std::string kept = game.Stage->GetSymbolName(KeptSymbol);
    const bool keeps = game.Stage->MovieExists(kept);
    const VisibleSymbolGrid& visible = utility.VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment) {
            const int symbol = visible[reel][segment];
            if (symbol == ExpandedWildSymbol && loops) self.DrawSymbolMovieAtPosition(reel, segment, ExpandedWildLoop);
            const bool* const animated = FindCell(utility.AnimateMatrix, reel, segment);
            if (!animated || !*animated || symbol != KeptSymbol || !keeps) continue;
            self.DrawBackgroundOverlay(reel, segment);
            self.DrawSymbolMovieAtPosition(reel, segment, kept);
        }
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = extendWithId("winCycle", game.BonusStates.Slot<WinCycle>("winCycle"), Id);
    winCycle->DrawAward = WithExpandedWildsAndKeptWins;
    winCycle->CelebrationMovie = LayoutScenes(game).GetSceneString("CELEBRATION_MOVIE", "ASSET");
    game.BonusStates.winCycle = winCycle;
}

const Module module{"Platform/Prototype/BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
