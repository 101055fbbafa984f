// A spin sets every block back to rest, and turns the cells of a pick award into the full pick blocks that they show.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "families/QIM173/QIM173.h"

namespace rw {
namespace {

// Prepares the blocks for a new spin and later rewrites the awards that it brings. On start, after
// the earlier body, the flags are reset and all six mappers go back to their default angles and
// scales, undoing what the win animation left. When the award list is ready, cells are traded for
// block numbers, which the later states draw and light by.
void ResetOnStart(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    previous(self, previousState);
    Game& game = self.game;
    BlockUtility& blocks = BlocksOf(game);
    ResetBlocks(blocks);
    const BlockGeometry& settings = BlockGeometryOf(game);
    for (int column = 1; column <= 3; ++column)
        for (int row = 1; row <= 2; ++row)
            blocks.SetTileMapperValues(column, row, settings.defaultXangle, settings.defaultYangle, settings.defaultXscale,
                                       settings.defaultYscale);
}

// Every award with cells gets the four cells of each full pick block in their place.
void ReparseInvolvedReels(Spin& self, List<host::Award>& awards) {
    Game& game = self.game;
    const BlockGeometry& settings = BlockGeometryOf(game);
    List<host::Cell> pickCells;
    for (int block = 1; block <= BlockCount; ++block) {
        // Blocks 1 to 3 form the upper row and the rest the lower one. With two segments per
        // block, block 5 begins at reel 3, segment 3.
        const int reel = block <= 3 ? 2 * block - 1 : 2 * (block - 3) - 1;
        const int segment = block <= 3 ? 1 : 1 + settings.numOfSegmentsPerBlock;
        const BlockCell cells[] = {{reel, segment}, {reel + 1, segment}, {reel, segment + 1}, {reel + 1, segment + 1}};
        bool full = true;
        for (const BlockCell cell : cells) full = full && CellCarries(game, cell.reel, cell.segment, "Pick");
        // Grid cells count from 1 and an award's cells from 0, hence the subtraction.
        if (full)
            for (const BlockCell cell : cells) pickCells.push_back({cell.reel - 1, cell.segment - 1});
    }
    for (host::Award& award : awards) {
        if (award.involved.empty()) continue;
        award.involved = pickCells;
        List<int>& blocks = award.Ext<BlockAward>().blocks;
        // The list counts from 1 and holds four cells for each block, of which the first is enough
        // to name it.
        for (int first = 1; first + 3 <= award.involved.size(); first += 4) {
            const host::Cell& cell = award.involved[first];
            // With two segments per block and three big reels, cell reel 2, segment 2 gives 1 + 3,
            // which is block 4 counted from 0.
            blocks.push_back(cell.reel / 2 + (cell.segment >= settings.numOfSegmentsPerBlock ? settings.numOfBigReels : 0));
        }
        award.involved.clear();
        // This count later picks the win banner.
        award.ofAKindCount = blocks.size();
    }
}

void ModifyAwardList(Previous<&Spin::ModifyAwardList> previous, Spin& self, List<host::Award>& awards) {
    // The earlier body, if there is one, goes first, so that awards it adds or changes are
    // converted too.
    if (previous) previous(self, awards);
    self.Ext<BlockSpin>().ReparseInvolvedReels(awards);
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.OnStateStart.Wrap(ResetOnStart);
    spin.Ext<BlockSpin>().ReparseInvolvedReels = ReparseInvolvedReels;
    spin.ModifyAwardList.Wrap(ModifyAwardList);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
