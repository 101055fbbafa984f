#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/Library/Generations.h"
#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "common/Library/SuperSymbolMovies.h"
#include "common/Library/SuperSymbols.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"

// The super-symbols pack: spinners, reels and states of super symbols over the library in common/Library/SuperSymbols.h.
namespace rw {

// What a big reel's spin record adds: `record.Ext<BigReel>()`.
struct BigReel {
    // The real reels that move together, ascending.
    List<int> reels;
    // Its digit in SUPERSYMBOLREEL.
    int reelValue = 0;
    Maybe<int> lastTargetStop;
    // Per sub-reel position, what enters it, in pull order; each has `totalStops` entries.
    Grid<int> advanceReelStrip;
    int totalStops = 0;
    // Anticipating: the landing count is currentAdvanceCount.
    bool useCurrAdvCount = false;
};

// The members of the big-reel library that differ in shape from the standard one: `reel.Ext<BigReels>()`.
struct BigReels : Extension<Reel> {
    // One frame of motion; true for a disabled record.
    HOOK(Spin, bool(SpinRecord& record));
    HOOK(Draw, void(SpinRecord& record));
    HOOK(DrawSubReel, void(SpinRecord& record, int reel, Column& visible, Column& above, Column& below));
    HOOK(ShiftSymbolMatrix, void(SpinRecord& record));
    HOOK(ShiftMatrixDown, void(SpinRecord& record, int position, Column& visible, Column& above, Column& below));
    HOOK(ShiftMatrixUp, void(SpinRecord& record, int position, Column& visible, Column& above, Column& below));
    HOOK(PullNewSymbol, int(SpinRecord& record, int position));
    HOOK(WillCutoff, bool(List<Ref<SpinRecord>>& records));
    HOOK(BigSlam, void(List<Ref<SpinRecord>>& records));
    HOOK(SetFinalAdvance, void(SpinRecord& record, int advanceOffset));
    // The smart movies of a big reel; true while the spin waits for them.
    HOOK(DrawSmartAnimation, bool(SpinRecord& record, bool previousReelDone));
    // The standard library that this one took the place of, for games that spin single reels under it.
    Ref<Reel> standard;
    // The anticipation fade's switch, which every moving big reel asks at each frame.
    KeptLayout<bool> fadesIn;
};

// Lets a held big reel go on to land, with `advances` for its count so far, as a held standard reel is let go: one that would
// then have fewer advances to come than the rows that it lands with, those above and below the window included, takes the
// count that leaves it all of them still to come. A reel that has landed keeps its count.
void ReleaseBigReel(Game& game, SpinRecord& record, int advances);

// `Start` of `SuperSpinner`.
struct SuperStart : Kind<SuperStart, SpinnerStartStep> {
    using Kind::Kind;

    HOOK(SpinnerStart, void());
    HOOK(ExtraAdvances, std::pair<List<int>, List<int>>());
    HOOK(GetSymbolFromReel, int(int reel, int position));
    HOOK(GetStopCount, int(int reel));
    HOOK(GetSpeed, double());
    HOOK(AnticipationHandlerStart, void());
    HOOK(PrepSuperState, void());
    HOOK(GetAssociatedReel, int(int bigReel));
    HOOK(GetSuperReel, int(int reel));
    GAME_HOOK(Refresh, void(const EventArgs& event));
    // Big reel -> its first real reel.
    std::map<int, int> ReelLookup;
};

// `SuperSpinner`: spins the big reels of SUPERSYMBOLREEL, one record each in `SuperState`.
struct SuperSpinner : Kind<SuperSpinner, Spinner> {
    using Kind::Kind;

    SuperStart& start() const { return Start->As<SuperStart>(); }

    List<int> targetStops;
    Maybe<ReplacementMaps> replacementData;
    int AnticipationNumber = 0;
    bool RefreshLayout = false;
    List<Ref<SpinRecord>> SuperState;

    HOOK(AnticipationTriggered, bool(int bigReel));
    HOOK(PlayAnticipationSound, void(int bigReel));
    HOOK(GetReelStopSound, std::string(int bigReel));
    HOOK(SmartSoundPlaying, bool(int count));
    HOOK(GetSmartSound, std::string(int bigReel));
};

// What the pack's animate state adds beside the registry: `animate.Ext<SuperSingles>()`.
struct SuperSingles : Extension<Animate> {
    // The state has broken its super symbols up into singles.
    bool ReplacedSuperSymbols = false;
};

// The pack's globals: `game.Ext<SuperSymbolGame>()`.
struct SuperSymbolGame {
    Ref<struct SuperSpinner> spinner;
};
// Both stages' launch: the stage spins with the super spinner from then on.
void LaunchSuperSpinner(Previous<&StageUtility::OnGameLaunch> previous, StageUtility& self);

// What the anticipation checks add to the anticipation record: `record.Ext<SuperAnticipation>()`.
struct SuperAnticipation {
    // [big reel][sub-reel][row]: the final picture, and the rows that will stand above it.
    List<Grid<int>> ReelPicture, Above;
    List<bool> SuperSymbolAnti;
};

// `IntelliSymbols` members that the pack adds: `intelliSymbols.Ext<SuperIntelliSymbols>()`.
struct SuperIntelliSymbols : Extension<IntelliSymbols> {
    HOOK(ProcessBySuperSymbol, void(AnticipationHandler& record));
    // Per column of one big reel's picture; a negative segment is a row of `above`.
    HOOK(FindSuperSymbolIndicator, IndicatorCell(int column, int segment, const Grid<int>& picture, const Grid<int>& above));
    // The shown symbol of the first wholly fitting super symbol of the column, and the height of the last one examined.
    HOOK(SuperSymbolOnReel, std::pair<std::optional<int>, int>(const List<int>& column));
    HOOK(NumOfSuperSymOnReel, int(const List<int>& column, int symbol));
};

SuperSpinner& SuperSpinnerOf(Game& game);

// A super symbol at rest, from its indicator's cell: its art, or, where the stage has no art of its size (as when the layout
// groups the reels other than the strips lay out their super symbols), its own symbol in each cell of the window that it
// covers, as a broken-up one shows, rather than a hole in the reels.
void DrawRestingSuperSymbol(Game& game, int reel, int row, const SuperSymbolInfo& info);

// A spin's start: the saved symbols of earlier break-ups must not come back at a later revert, and their marks must not hide
// the super symbols that land now. The broken-up cells themselves are not reverted.
void ForgetBreakUps(Game& game);

// The symbol that a cell shows, a super symbol's own where one covers it; none outside the window, or for a super-symbol cell
// that no indicator covers. The cell counts from 0, as awards list them.
std::optional<int> ShownSymbol(Game& game, const host::Cell& cell);
// A win banner's count over super symbols: the cells of the award's first line, each as the symbol that it shows, a split or
// wild symbol twice.
int SuperWinBannerCount(Game& game, const host::Award& award);

// How a cell's win box is drawn where a super symbol may cover it: as the covering super symbol's own symbol, and as a split
// for a wild one in an award of a "Major" symbol. Other cells keep their symbol and the split flag as given.
struct SuperWinBox {
    Maybe<int> symbol;
    bool split = false;
};
SuperWinBox SuperWinBoxOf(Game& game, int symbol, int reel, int segment, bool split);

// The act's BigReelReplacement; an Error naming the field when the act lacks it.
const std::map<int, std::map<int, int>>& BigReelReplacementOf(Game& game, Act& act);

}  // namespace rw
