// The grown wilds of a free spin, the clearing of covered cells at the next spin, and the win cycle's slices of them.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/StageUtility.h"
#include "families/QIM176/QIM176.h"

namespace rw {

// Carries a spin's grown wilds from the visible cells to the win cycle. The list on the act is the
// shared state: FindExpandedWilds works out its entries from the cells, and DetermineSlices later
// reads the list, not the cells, so the list has to be filled first. ClearEW overwrites the very
// symbols that the search looks for, so it must not run between the reels' stop and that search.
List<ExpandedWild>& ExpandedWildsOf(host::Act& act) {
    return act.Ext<ExpandedWilds>().list;
}

// A wild on reel 4 has Expansion 2 and gives "EW3", for reels 2, 3 and 4.
std::string ExpandedWildAsset(const ExpandedWild& wild) {
    return Cat("EW", wild.Expansion + 1);
}

namespace {

// A cell that is not found or holds a negative symbol answers false, so Attr is not asked about a
// negative index.
bool CellIs(Game& game, int reel, int segment, std::string_view attribute) {
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    return symbol && *symbol >= 0 && game.Symbol->Attr(*symbol, attribute);
}

}  // namespace

List<ExpandedWild> FindExpandedWilds(Game& game) {
    List<ExpandedWild> found;
    GameStage& stage = *game.Stage;
    const int reels = stage.GetReelCount();
    if (reels < 3) return found;
    // Rows are counted on reel 2, where each growth ends. With six reels the scan runs 5, 4, 3, 2.
    for (int segment = 1; segment <= stage.GetSegmentCount(2); ++segment)
        for (int reel = reels - 1; reel >= 2; --reel)
            if (CellIs(game, reel, segment, "EW")) {
                found.push_back({.Reel = reel, .Segment = segment, .Expansion = reel - 2});
                break;
            }
    return found;
}

void ClearEW(Game& game) {
    GameStage& stage = *game.Stage;
    StageUtility& utility = game.Utility();
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            if (!CellIs(game, reel, segment, "NA") && !CellIs(game, reel, segment, "EW")) continue;
            utility.VisibleSymbols[reel][segment] = ExpandingWildSymbol;
            if (!utility.HasSymbolAttr()) continue;
            if (SymbolCell* const cell = FindCell(utility.SymbolAttr(), reel, segment)) cell->name = "EW";
        }
}

void DetermineSlices(WinCycle& winCycle, const host::Award* award) {
    Game& game = winCycle.game;
    host::Act& act = game.CurrentAct();
    const ExpandedWilds* const wilds = act.FindExt<ExpandedWilds>();
    if (!award || !wilds) return;
    List<WildSlices::Group>& groups = winCycle.Ext<WildSlices>().groups;
    groups.clear();
    for (const ExpandedWild& wild : wilds->list) {
        WildSlices::Group& group = groups.push_back({.movie = ExpandedWildAsset(wild)});
        for (int reel = 2; reel <= wild.Reel; ++reel) {
            group.pieces.push_back({.reel = reel, .segment = wild.Segment});
            game.VisibleSymbolAttr->Hide(reel, wild.Segment);
        }
    }
    // Award cells count from 0 and pieces from 1: an involved cell at reel 3, segment 0 lights the
    // piece at reel 4, segment 1. Unmatched pieces stay dim.
    for (const host::Cell& cell : award->involved)
        for (WildSlices::Group& group : groups)
            for (WildSlices::Piece& piece : group.pieces)
                if (piece.reel == cell.reel + 1 && piece.segment == cell.segment + 1) piece.dim = false;
}

}  // namespace rw
