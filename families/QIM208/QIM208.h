#pragma once

#include <string>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "core/Functor.h"
#include "core/List.h"
#include "host/Results.h"
#include "host/Screen.h"

// Family QIM208: three rows across five reels, read as amounts. Reel 1 holds each row's lead symbol (a dollar sign, a
// progressive symbol or a blank) and reels 2 to 5 hold the digits 0 to 9. The host pays a winning row as one award.
namespace rw::QIM208 {

inline constexpr int Reels = 5, Rows = 3;

// The family's tables on the main stage's utility: `RowsOf(game)`.
struct RowTables {
    // Symbol codes: values are the digits below `dollarSymbol`; the lead symbols stand on reel 1.
    int dollarSymbol = 10, progressiveSymbol = 11, blankSymbol = 12;
    // Per reel and row: a zero cell drawn dimmed while it is a leading zero. `Above[reel]` is the symbol waiting above.
    Grid<bool> VisibleDimMatrix = Grid<bool>::Filled(Reels, List<bool>::Filled(Rows, true));
    List<bool> Above = List<bool>::Filled(Reels, true);
    // Per reel and row: when the cell's zero began to fade in, on the process clock; 0 for no fade.
    Grid<double> fadeMatrix = Grid<double>::Filled(Reels, List<double>::Filled(Rows, 0.0));
    // Spin-state ends in a row whose act won nothing.
    int lossCounter = 0;
    // The winning dollar rows and the progressive rows of the act, rebuilt at every animate start.
    struct DollarRecord {
        int segment = 1;
        // The reel before the row's first winning value: 1 (no slide) to 4.
        int endReel = 1;
    };
    struct ProgressiveRecord {
        int segment = 1;
    };
    List<DollarRecord> awardDollars;
    List<ProgressiveRecord> progressiveAwards;
    // Reel 1 is being anticipated on this spin; cleared at every spinner start.
    bool isAnticipating = false;
    // The speed controllers of reel 1 now running, one per anticipation trigger; each ends itself.
    List<Ref<SpecialFunction>> speedControllers;
};

// The family's spinner members: `Ext<RowSpinner>()` of the standard spinner.
struct RowSpinner : Extension<StandardSpinner> {
    // Some segment of the reel's final picture shows a value in a playing row.
    HOOK(CheckToAnticipate, bool(int reel));
    // Reel 1's strip once an anticipation runs it past the strip it was given: its lead symbols, blanks for the values.
    HOOK(AnticipationStrip, List<int>(const SpinRecord& first));
};
RowTables& RowsOf(Game& game);

// The family's added settings keys, in `Settings::Ext<RowSettings>()`; `RowSettingsOf(game)` reads the active ones.
struct RowSettings {
    double jackpotSymbolImageWidth = 0, jackpotSymbolImageHeight = 0;
    Point SF1AwardOffest, JP1AwardOffest, winboxOffset;
    struct LineOffset {
        double x = 0, y = 0, AnimX = 0, AnimY = 0;
    };
    // Placement of the inactive-row art; the art carries its own, so nothing reads these.
    LineOffset InactiveLineOffsetTop, InactiveLineOffsetBot;
    int extraAdvance = 0;
    double extraFirstSymbolWidth = 0;
    Point JackpotFont{1, 1};
    // The source-image rows at which a resting progressive image is cut in the top and bottom rows.
    struct {
        double top = 196, bottom = 384;
    } JPImageOffset;
};
const RowSettings& RowSettingsOf(Game& game);

// One row of the row manager, made by its CreateRow. A row plays unless it is "off": rows switching in either direction
// still count.
struct Row : Kind<Row> {
    using Kind::Kind;

    int _rowIndex = 1;
    // "on", "off", "intro" (being switched off) or "outro" (being switched on).
    std::string _state = "on";

    // Draws the row's overlay for its state and moves a switching row on.
    HOOK(Update, void());
    // Only from "off" or "intro"; Deactivate only from "on" or "outro".
    HOOK(Activate, void());
    HOOK(Deactivate, void());
};

// `RowManagerOf(game)`: one record per row, each with its overlay while it is switched off. The family switches no row;
// a later layer may, through ActivateRow and DeactivateRow.
struct RowManager : Kind<RowManager> {
    using Kind::Kind;

    List<Ref<Row>> _rows;
    // When "InactiveLineIntro" and "InactiveLineOutro" last started, on the process clock: shared by the rows, so rows
    // switched together sound once.
    double introSoundTime = 0, outroSoundTime = 0;

    HOOK(Initialize, void());
    HOOK(CreateRow, Ref<Row>(int row));
    HOOK(ActivateRow, void(int row));
    HOOK(DeactivateRow, void(int row));
    // Draws every row's overlay and moves the switching rows on; once per frame, before the common render.
    HOOK(Update, void());
};
RowManager& RowManagerOf(Game& game);

// Whether the row of this segment (from 1) plays.
bool RowPlays(Game& game, int segment);

// The spin sounds come in sets that take turns, by spin count or by time: `ReelSpinSound::Ext<SpinSoundSets>()`.
// The sound is "ReelSpin<set>-<index>", the index within a set being the main spin state's `SpinSoundIndex`.
struct SpinSoundSets {
    int CurrentSoundsSetIndex = 1;
    int MaxSets = 1;
    // Spins, or whole seconds with `UseSetTimer`.
    int SetSwitchThreshold = 0;
    bool UseSetTimer = false;
    int SetSwitchCounter = 0;
    double SetTimer = 0;
};

// The idle state's encouragement after a run of losing spins: `Ext<Encouragement>()` of the main idle state.
struct Encouragement {
    // When the idle state started, on the process clock.
    double encouragementTimer = 0;
    // Seconds of idling before the sound, read once at load.
    double encouragementWaitTime = 0;
    // The sound has played in this stay: with a threshold of 0 the count is reached again at once.
    bool encouraged = false;
};

// The animate state's dollar slides and delayed progressive intro: `Ext<RowAnimate>()` of the main animate state.
struct RowAnimate : Extension<Animate> {
    // When the state started, on the process clock.
    double timer = 0;
    // The progressive intro sound has played in this state.
    bool progressivePlayed = false;
    // Seconds before a progressive cell's intro plays; read once at load.
    double ProgressiveWaitDuration = 0;
    HOOK(DrawShiftingDollars, void());
};

// The win cycle's slid dollars, progressive amounts and celebration names: `Ext<RowWinCycle>()` of the main win cycle.
struct RowWinCycle : Extension<WinCycle> {
    std::string CelebrationSound = "Celebration", CelebrationFont = "CelebrationFont";
    HOOK(DrawShiftedDollars, void());
    // One win box framing the award's whole row, drawn for its reel-5 cell; also the win cycle's `DrawWinIndicator`.
    HOOK(DrawWinBoxRow, void(std::optional<int> symbol, int reel, int segment, const host::Tint& color, bool split, bool triple));
};

// Where the dollar movies of a row stand: reel 1's cell of the row plus `SF1AwardOffest`.
Point DollarPlace(Game& game, int segment);

// The rows that the mobile bet message names for a bet level: 3 at level 1, one fewer a level, at least 1. The desktop
// message counts the other way: the level itself, at most 3.
int RowsForBetLevel(int level);

// The row of an award for its messages: the segment (from 1) of its first remaining cell; row 1 for an award whose cells
// were all leading zeros.
int AwardRow(const host::Award& award);

}  // namespace rw::QIM208
