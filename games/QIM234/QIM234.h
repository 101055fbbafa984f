#pragma once

#include <set>
#include <string>

#include "common/Library/Reel.h"
#include "common/Library/ShadowState.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainParseAwards.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"

// The game QIM234: every cell is a reel of its own that plays short movies rather than scrolling (an outro, a blur while it is
// held in anticipation, the new symbol's intro), and pays clusters. A major symbol has a split form at a fixed distance in the
// symbol table; a winning cluster may show a split symbol landing as its plain major and upgrading after the reels stop.
namespace rw {

// What the game adds to the independent spinner: `IndependentSpinnerOf(game).Ext<CellSpinner>()`.
struct CellSpinner : Extension<IndependentSpinner> {
    // Once set, no smart loop is drawn for the rest of the spin and the statics show again.
    bool stopSmart = false;
    // The independent reels that land on the plain major form of their split symbol; kept until the next start.
    std::set<int> UpgradeMatrix;
    // A movie plays once at a time, so the outro and each intro come in this many numbered copies that the cells share.
    int maxReelPlaying = 1;

    // Rewinds the blur and every cell's outro.
    HOOK(RewindBlurMovie, void());
    // Chooses the cells that upgrade in this spin.
    HOOK(DetermineUpgrade, void());
    // Whether one award with split cells upgrades one of them.
    HOOK(UpgradeTrigger, bool());
    // Counts the movie slots once the game has booted.
    GAME_HOOK(OnBootUp, void(const EventArgs& event));
};

CellSpinner& CellSpinnerOf(Game& game);

// The movie copy of a cell, from 1.
int MovieSlot(Game& game, int reelIndex);

// What the anticipation record adds: `record.Ext<CellAnticipation>()`. By independent reel: a bonus can still be completed
// from the cells after it; the last cell has no entry, and counts as not possible.
struct CellAnticipation {
    List<bool> bonusPossible;
};

// What each cell record adds: `cell.Ext<CellIntro>()`, installed by the spinner's initialisation.
struct CellIntro : Extension<SpinRecord> {
    // The cell begins its intro: its smart sound, and whether smart loops may go on.
    HOOK(OnIntroStart, void());
};

// The reel library's members for movie cells: `game.Reel->Ext<CellReel>()`.
struct CellReel : Extension<Reel> {
    // A movie of the shared assets at a display cell.
    HOOK(DrawMovie, void(std::string_view movie, int reel, int segment));
    // The visible symbol's smart loop at a display cell, looped.
    HOOK(DrawSmartAnim, void(int reel, int segment));
    // Stores the symbol that the cell lands on: its strip's at its stop, replaced, and made plain when it upgrades.
    HOOK(UpdateVisibleSymbols, void(SpinRecord& cell));
};

// Whether the display cell's independent reel is marked to upgrade.
bool IsMarked(Game& game, int reel, int segment);
bool AnyCellMarked(Game& game);

// The distance in the symbol table from a major symbol to its split form.
int UpgradeOffset(Game& game);

// The upgrade transformation, after the spin state of both stages.
struct UpgradeState : Kind<UpgradeState, InsertedState> {
    UpgradeState(Game& game, std::string_view name) : Kind(game, name) {}

    // The upgrade movie of the last marked cell, whose end ends the state.
    std::string movieName;
    // When the state began: a movie that the host never reports finished is waited for only so long.
    double startTime = 0;
};

// `game.MainUtility->Ext<UpgradeRollup>()`, whichever stage is current: a win on its way to the win cycle waits for the
// transformation to start its roll-up.
struct UpgradeRollup {
    bool pendingRollup = false;
};

// What the award parsing adds, in both stages: `parse.Ext<ClusterParse>()`.
struct ClusterParse : Extension<ParseAwards> {
    // Orders every award's cells by display reel, then segment.
    HOOK(AwardSortInvolved, void(ParseAwards::Awards& awards));
    HOOK(InvSort, bool(const host::Cell& a, const host::Cell& b));
};

// What the spin state adds: `spin.Ext<ClusterSpin>()`. The order of the cells before they are converted: the highest
// independent reel first.
struct ClusterSpin : Extension<Spin> {
    HOOK(SortInvolved, bool(const host::Cell& a, const host::Cell& b));
};

}  // namespace rw
