// The free spins open on a random picture: after the intro's stage swap every visible cell of the stage now current takes
// a symbol from 0 to 8. The host decides every outcome, so the picture is for show; a retrigger keeps the reels as they are.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM114/QIM114.h"

namespace rw {
namespace {

void RandomPicture(Game& game) {
    GameStage& stage = *game.Stage;
    StageUtility& utility = game.Utility();
    if (utility.VisibleSymbols.empty()) return;
    Grid<SymbolCell>& attributes = utility.SymbolAttr();
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            int* const visible = FindCell(utility.VisibleSymbols, reel, segment);
            if (!visible) continue;
            const int symbol = game.Random(0, RandomPictureHighestSymbol);
            *visible = symbol;
            if (SymbolCell* const cell = FindCell(attributes, reel, segment)) {
                cell->index = symbol;
                cell->name = stage.GetSymbolName(symbol);
            }
        }
}

void SwapToARandomPicture(TransitionState& self) {
    self.Ext<RandomPictureIntro>().common_SwapStages();
    RandomPicture(self.game);
}

void Load(Game& game) {
    TransitionState& intro = *game.TransitionStates.Slot<TransitionState>("TransitionIntro");
    intro.Ext<RandomPictureIntro>().common_SwapStages = intro.SwapStages.Get();
    intro.SwapStages = SwapToARandomPicture;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
