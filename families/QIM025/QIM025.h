#pragma once

#include "common/Library/Settings.h"
#include "common/Library/State.h"

namespace rw {

// A movie's place beside the common rule, and its scale on top of it.
struct MoviePlacement {
    Point offset, scale{1, 1};
};

// The family's keys of the settings record: `settings.Ext<QIM025Settings>()`.
struct QIM025Settings {
    // The expanded wild's loop, "EWLoop", in place of the symbol's own offset and on top of the common scale.
    MoviePlacement EWLoopMovie;
    // For the games: the expanding movie, and the intro's count of spins.
    MoviePlacement EWmoveMovie;
    Point transitionTotalSpins;
};

// The spins that the act leading into the free spins awarded, fixed as the intro starts: `intro.Ext<QIM025Intro>()`.
struct QIM025Intro {
    int BonusSpins = 0;
};

// Of the development platform's bonus animate state, for one visit: a win movie other than the expanded wild's has been
// drawn, and one has ended.
struct QIM025Animate {
    bool anyOtherMovie = false, elseDone = false;
};

// The expanded wild's loop.
inline constexpr std::string_view ExpandedWildLoop = "EWLoop";
// The expanded wild as the win cycle and the pre-show know it: by symbol index.
inline constexpr int ExpandedWildSymbol = 11;

}  // namespace rw

namespace rw {

struct Animate;
struct WinCycle;

// The bonus animate state's movie of a cell: the expanded wild's loop for a cell that shows "BO", else the symbol's own;
// none where the stage lacks it.
std::optional<std::string> ExpandedWildMovie(Animate& self, int reel, int segment);

// Draws the expanded wild's loop on every cell of symbol 11 through the win cycle's movie drawing, hiding the cells' static
// images where asked; none where the stage lacks the loop.
void DrawExpandedWilds(WinCycle& winCycle, bool hideStatics);

}  // namespace rw
