// After every spin the reels are marked afresh: in the main stage a reel that shows a wild and has a cell in any award
// expands, as one tall wild over the whole reel.
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "families/QIM101/QIM101.h"

namespace rw {

ExpandingReels& ExpandingReelsOf(Game& game) {
    return game.Utility().Ext<ExpandingReels>();
}

bool ReelExpands(Game& game, int reel) {
    const List<ExpandingReel>& reels = ExpandingReelsOf(game).reels;
    return reels.Has(reel) && reels[reel].expand;
}

namespace {

bool HoldsWild(Game& game, int reel) {
    GameStage& stage = *game.Stage;
    const Grid<int>& visible = game.Utility().VisibleSymbols;
    for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment)
        if (const int* const symbol = FindCell(visible, reel, segment); symbol && *symbol >= 0 && stage.CheckSymbolAttr(*symbol, "Wild"))
            return true;
    return false;
}

// Any win on a cell of a wild reel expands it, whether or not that cell is the wild.
bool CheckForExpandingWilds(StageUtility& utility, const List<host::Award>& awards) {
    Game& game = utility.game;
    ExpandingReels& self = utility.Ext<ExpandingReels>();
    bool marked = false;
    for (const host::Award& award : awards)
        for (const host::Cell& cell : award.involved) {
            const int reel = cell.reel + 1;
            if (!self.reels.Has(reel) || self.reels[reel].expand || !HoldsWild(game, reel)) continue;
            self.reels[reel].expand = true;
            marked = true;
        }
    return marked;
}

std::string MarkThenDecide(Previous<&Spin::DetermineNextState> previous, Spin& self) {
    Game& game = self.game;
    ExpandingReels& marks = ExpandingReelsOf(game);
    marks.reels = List<ExpandingReel>::Filled(game.Stage->GetReelCount());
    const host::Act* const act = game.FindCurrentAct();
    if (act && !act->awards.empty() && game.StageName() == "Main")
        game.MainUtility->Ext<ExpandingReels>().CheckForExpandingWilds(act->awards);
    return previous(self);
}

void Load(Game& game) {
    game.MainUtility->Ext<ExpandingReels>().CheckForExpandingWilds = CheckForExpandingWilds;
    game.MainStates.spin->DetermineNextState.Wrap(MarkThenDecide);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
