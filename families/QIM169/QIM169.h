#pragma once

#include "common/Game.h"
#include "common/Platform.h"
#include "features/CLUSTERTALLEX/ClusterTallex.h"

// The family QIM169: fifteen independent cells that pay groups of symbols. The bonus symbol takes a look of its own on each
// of reels 2, 3 and 4, and the win cycle outlines each group with one frame.
namespace rw {

// The symbols that a bonus symbol shows on reels 3 and 4: `game.Ext<BonusLooks>()`.
struct BonusLooks {
    int BO2SymbolIndex = 11;
    int BO3SymbolIndex = 12;
};

// The frame pieces' scales, one per piece as the offsets are: `settings.Ext<FrameScales>()`.
struct FrameScales {
    FrameOffsets frameScale;
};

// What the family adds to the main win cycle: `winCycle.Ext<GroupedWinCycle>()`.
struct GroupedWinCycle : Extension<WinCycle> {
    // Outlines the award's group: every cell edge that faces no other cell of the group gets its piece.
    HOOK(DrawGroupedWinboxes, void(const host::Award& award));
};

// What the family adds to the touch interface: `ui.Ext<IndependentReelsUI>()`.
struct IndependentReelsUI : Extension<PlatformUI> {
    // An independent-reel game: set as the interface is customised.
    bool IndependentReels = false;
};

// The win cycle's movie for a cell: the bonus symbol's loop where it has one, else the symbol's win-cycle movie, else none.
std::optional<std::string> GroupMovieFor(WinCycle& self, int reel, int segment);
// Draws a cell's win movie, zoomed with the win cycle (under a transition too when asked), or its sprite where it has no
// movie; a finished movie is rewound, the bonus symbol's plain movie only when asked.
void DrawGroupSymbolMovie(WinCycle& self, int reel, int segment, std::string_view name, bool zoomUnderTransition, bool rewindAll);

// The look that a bonus symbol takes on a display reel: 11 on reel 3, 12 on reel 4, else the symbol itself.
int BonusLook(Game& game, int reel, int symbol);

// Raises the winning majors and wilds of the animate matrix to their post-win symbols, and refreshes the attributes.
void UpdateToPostSymbols(Game& game);

}  // namespace rw
