// The bonus starts with empty cells on the block's reels; the other reels show the main stage's symbols throughout.
#include "common/Library/VisibleSymbolAttr.h"

#include "common/Library/Stage.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

// In the bonus, the visible grid is rebuilt reel by reel before the wrapped Init runs: filler on
// the block's reels, copies of the main stage's symbols elsewhere. Outside the bonus only the
// wrapped Init runs.
void FillTheBlock(Previous<&VisibleSymbolAttr::Init> previous, VisibleSymbolAttr& self) {
    Game& game = self.game;
    if (game.InBonus()) {
        const Block block = CheckReel(game).GetWidth();
        const VisibleSymbolGrid& main = game.MainUtility->VisibleSymbols;
        VisibleSymbolGrid& bonus = game.BonusUtility->VisibleSymbols;
        bonus.clear();
        bonus.Above.clear();
        bonus.Below.clear();
        GameStage& stage = *game.Stage;
        for (int reel = 1; reel <= stage.GetReelCount(); ++reel) {
            // A block starting at reel 2 with width 3 covers reels 2 to 4; without a start no reel
            // counts as inside.
            const bool inBlock = block.start && reel >= *block.start && reel < *block.start + block.width;
            if (inBlock || !main.Has(reel)) {
                bonus.push_back(List<int>::Filled(stage.GetSegmentCount(reel), FillerSymbol));
                bonus.Above.push_back({FillerSymbol});
                bonus.Below.push_back({FillerSymbol});
            } else {
                bonus.push_back(main[reel]);
                // An empty list stands in for a missing one, so that Above and Below keep one
                // entry per reel, in step with the grid.
                bonus.Above.push_back(main.Above.Has(reel) ? main.Above[reel] : List<int>{});
                bonus.Below.push_back(main.Below.Has(reel) ? main.Below[reel] : List<int>{});
            }
        }
    }
    previous(self);
}

void Load(Game& game) {
    game.VisibleSymbolAttr->Init.Wrap(FillTheBlock);
}

const Module module{"VisibleSymbolAttr", Load};

}  // namespace
}  // namespace rw
