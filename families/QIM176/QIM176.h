#pragma once

#include <string>

#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "core/List.h"
#include "host/Results.h"

// Family QIM176: six reels of 3, 4, 4, 4, 4 and 3 rows. In the free spins an expanding wild on reels 2 to 5 grows to the
// left along its row, back to reel 2, and the win cycle draws the grown wild as one wide picture cut into cell slices.
namespace rw {

// The expanding wild itself, and the covered-cell symbol whose wins sound as the wild in the free spins.
inline constexpr int ExpandingWildSymbol = 9;
inline constexpr int CoveredCellSymbol = 13;

// One grown wild of a free spin: it covers row `Segment` from reel 2 to `Reel`, `Expansion` reels to the left of its own.
struct ExpandedWild {
    int Reel = 2, Segment = 1, Expansion = 0;
};

// `act.Ext<ExpandedWilds>()`: the act's grown wilds in row order, one at most per row; empty outside the free spins.
struct ExpandedWilds {
    List<ExpandedWild> list;
};

List<ExpandedWild>& ExpandedWildsOf(host::Act& act);
// The movie and picture of a grown wild: "EW<n>" with n the number of reels it covers.
std::string ExpandedWildAsset(const ExpandedWild& wild);
// The grown wilds of the visible cells: per row, the rightmost "EW" among reels 2 to the one before the last.
List<ExpandedWild> FindExpandedWilds(Game& game);
// Every cell that shows an "EW" or "NA" symbol becomes the plain expanding wild, named "EW".
void ClearEW(Game& game);

// The free-spin win cycle's slices of the grown wilds: `winCycle.Ext<WildSlices>()`.
struct WildSlices : Extension<WinCycle> {
    struct Piece {
        int reel = 2, segment = 1;
        // The award shown does not run through the cell: its slice is the still picture.
        bool dim = true;
    };
    struct Group {
        std::string movie;
        List<Piece> pieces;
    };
    List<Group> groups;

    // Draws every slice; the symbol-animation layer is left as it was found.
    HOOK(DrawAwardOverDim, void(const host::Award& award));
};

// `ui.Ext<QIM176Background>()` on TALVO builds: the publisher's background drawer as the family found it, which draws the
// widescreen backdrop at the background layer. The family's own drawer never calls it; it is kept for later layers.
struct QIM176Background : Extension<PlatformUI> {
    BodyOf<&PlatformUI::DrawAppBackground> family_DrawAppBackground;
};

// Rebuilds the slices for the award and hides the statics under them; nothing without an award.
void DetermineSlices(WinCycle& winCycle, const host::Award* award);

}  // namespace rw
