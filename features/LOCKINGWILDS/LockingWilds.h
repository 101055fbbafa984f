#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/ShadowState.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "host/Results.h"
#include "host/Screen.h"

// The locking-wilds pack: a wild that lands in the free games stays on its cell for the rest of the bonus, locked with a
// short movie and drawn over the reels from then on; optionally each locked wild goes up a level before every spin, from the
// wild (level 1) to its double (2) and its triple (3). Which cells hold locked wilds is the host's word, in each act.
namespace rw {

// What the host adds to an act: `act.Ext<LockingWildsAct>()`.
struct LockingWildsAct {
    // [reel][row] from 1: true on every cell that holds a locked wild after the act, those of earlier acts included.
    Maybe<Grid<bool>> WildMatrix;
};

// The stages in which the shadow states are inserted: MAIN and BONUS of the layout.
Stages LockingStages(Game& game);

// The act's matrix; an Error naming WildMatrix where the act lacks it.
Grid<bool>& ActWildMatrix(Game& game);

// `game.Ext<LockingWildsHelper>()`: the locked cells and the assets, one record for both stages.
struct LockingWildsHelper : Extension<Game> {
    // [reel][row] from 1; empty until the first bonus begins.
    Grid<bool> WildMatrix;
    // The level of each cell: 0 unlocked, 1 wild, 2 double, 3 triple; level n shows symbol n - 1.
    Grid<int> WildMatrixCount;
    // The act matrix kept for the placement before its state; empty when none is kept.
    Grid<bool> PreviousActWildMatrix;
    // Entry n is the asset of a wild locked at level n.
    List<std::string> LockedAsset;
    // The movie, and sound, of a wild that locks.
    std::string LockingAsset;
    bool DrawStatic = false;
    // The bonus drops awards that win nothing.
    bool ScatterWilds = false;
    // Read once, at load: the upgrades are on, and the stages that lock.
    bool UpgradingWilds = false;
    Stages stages;
    std::string UpgradePrefix;
    // The animate and win-cycle states show the level's locked asset rather than the locking movie.
    bool lockedSymbolAnimate = false;
    // The win cycle shows "<asset>WinCycle".
    bool winCycleAnimation = false;

    // Unlocks every cell of the screen settings and forgets the kept act matrix.
    GAME_HOOK(ResetWildMatrix, void());
    // The handler of "RefreshLayout": reads the assets and switches again.
    GAME_HOOK(OnRefreshLayout, void(const EventArgs& event));
};

LockingWildsHelper& LockingWildsOf(Game& game);
// Every cell of the screen settings unlocked, the kept act matrix left as it is.
void BuildUnlocked(Game& game);
// The level of the cell, from 1; 0 for an unlocked cell, for every cell while the matrices are not built, and in a stage that
// does not lock, such as the main stage after a bonus.
int LockedLevel(Game& game, int reel, int row);
// The level's locked asset; "" for a level that LOCKED_ASSET does not list.
std::string LockedAssetOf(Game& game, int level);
// Draws the asset over the cell on the symbol-animation layer: as a movie where the stage has it and statics are off, at these
// scales, rewound as it ends when it loops; else as a sprite.
void DrawLockedAsset(Game& game, int reel, int row, std::string_view asset, host::Point scale, bool loop);
// Dims the reel area as the win cycle does, where PRESENTATION.ANIMATE.SHOW_DIM asks.
void DimForLocking(Game& game);
// LOCKING_WILDS_CONFIG.WILD_ATTR of the layout; "" when it names none.
std::string WildAttribute(Game& game);

// "lockingWilds": plays the locking movie over the act's new wilds and locks them when it ends.
struct LockingWildsState : Kind<LockingWildsState, InsertedState> {
    LockingWildsState(Game& game, std::string_view name) : Kind(game, name) {}

    bool active = false;
    // Inserted before its state: it locks the wilds of the act kept at an earlier test.
    bool before = false;
    // The act's own matrix while the kept one stands in for it.
    Maybe<Grid<bool>> ownMatrix;
    HOOK(LockWilds, void());
};

// "upgradingWilds": before each spin, every locked wild below the triple goes up a level.
struct UpgradingWildsState : Kind<UpgradingWildsState, InsertedState> {
    UpgradingWildsState(Game& game, std::string_view name) : Kind(game, name) {}

    // True on the frame on which some cell went up.
    HOOK(UpgradeWilds, bool());
};

}  // namespace rw
