#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Spinner.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/RollupPlayer.h"
#include "core/List.h"
#include "core/Maybe.h"

// The stepper pack: three reels of three rows whose strips alternate a symbol and a blank. Each reel keeps two symbols above
// its window and one below; a spin pulls an even number of strip entries, so symbols and blanks keep alternating, and lands
// with the act's stop in the top row. Wins show on the whole window, with a bell for big wins and bonus triggers.
namespace rw {

// `game.Ext<StepperGame>()`: what the pack's reel model shares across reels and spins.
struct StepperGame {
    // The first main-stage symbol with the attribute "Blank"; -1 when the stage has none.
    int blank = -1;
    // The sign of the next catch-up correction; it alternates over the whole game so that corrections cancel out.
    int correctionSign = -1;
    // The three-by-three settings module ran again over the active settings.
    bool RELOADING_SETTINGS = false;
};

// What the three-by-three settings add: where the mobile win meter is drawn, and its scale.
struct StepperSettings {
    Point winValue;
    double winScale = 1;
};

// Whether a symbol is the stepper's blank.
bool IsBlank(Game& game, int symbol);
// Whether two symbols are both blank or both not.
bool SameBlankness(Game& game, int a, int b);

// The strip entry that an advance count pulls, 1-based and wrapping over the strip.
int StripEntry(const SpinRecord& record, int advances);
// The window entry that a reel's next pull lands beside: the farthest row above for "Down", the farthest below for "Up".
int EnteringNeighbour(Game& game, const SpinRecord& record);

// What the pack adds to `game.Reel`.
struct StepperReel : Extension<Reel> {
    // The strip entries that a completed advance consumes; the window still shifts by one place.
    HOOK(FixSplineStuff, int(SpinRecord& record, Column& above, int limit));
};

// What the pack adds to a spin record.
struct StepperRecord {
    // The value `advances` started the spin with: 0, or 1 when the strip's first entry matched the entering row.
    int start_advances = 0;
};

// What the pack adds to `game.StandardSpinner`.
struct StepperSpinner : Extension<StandardSpinner> {
    // The base name of the anticipation sound; every "SetAnticipationSound" replaces it.
    std::string AnticipationSound = "Anticipation";
    // The reel whose landing raised "AnticipationTriggered" in this spin.
    Maybe<int> AnticipatingReel;
};

// The pack's spinner start. A layer that holds a reel passes `recordsMade`, run once the reel records exist and before they
// are built, and `buckedUp`, run once every reel is at "BuckUp" and before the big-slam flags clear and the start is raised.
using StepperStartStep = void (*)(StandardStart& self);
void StartStepperReels(StandardStart& self, StepperStartStep recordsMade = nullptr, StepperStartStep buckedUp = nullptr);

// The slam that was in place when the pack loaded, which the pack's slam runs after its own step.
struct StepperSlam : Extension<SpinnerStep> {
    HOOK(common_Slam, void());
};

// What the pack adds to the anticipation record, one entry per reel.
struct StepperAnticipation {
    List<bool> bonusSmart;
    // Set, or absent.
    std::map<int, bool> wildSmart, majorSmart;
};

// Cells of big-win and jackpot findings: reel -> row from 0. The second bunch exists when reel 1 shows symbols in rows 1
// and 3, and takes the finds of row 3 as row 2.
struct SmartBunch {
    std::map<int, int> first;
    Maybe<std::map<int, int>> second;
};

// The three chances that the spin in play can still complete: a big win, the jackpot, a bonus.
struct Possibilities {
    bool smart = true, jackpot = true, bonus = true;
};

struct SegmentFinding {
    Maybe<int> firstSymbol;
    SmartBunch bunch;
};

// What the pack adds to `game.IntelliSymbols`: the big-win and jackpot rule, which game families replace in part.
struct StepperIntelliSymbols : Extension<IntelliSymbols> {
    HOOK(ProcessMajorAndJackpot, void(AnticipationHandler& record));
    HOOK(FindSegments, SegmentFinding(AnticipationHandler& record, int reel, std::optional<int> firstSymbol, SmartBunch bunch));
    HOOK(AddToSmartBunch, void(SmartBunch& bunch, int reel, int row));
    HOOK(ProcessSegments, Possibilities(AnticipationHandler& record, int reel, Possibilities possibilities));
    HOOK(EvaluateSmartBunches, bool(const SmartBunch& bunch));
    // What the reel under examination showed.
    bool majorFound = false, wildFound = false, bonusFound = false;
};

// What the pack adds to the win cycles.
struct StepperWinCycle : Extension<WinCycle> {
    HOOK(common_StateFunction, Ref<State>());
    HOOK(common_OnStateStart, void(State* previous));
    HOOK(common_OnStateEnd, void(State* next));
    HOOK(common_DrawAward, void(const host::Award& award));
    // The visible symbol's name followed by "_LowWin".
    HOOK(GetLowWinSpriteForSegment, std::string(int reel, int segment));
    double LowWinBetMultiplier = 0;
    bool LowWinFadeOverStatics = false;
    // While set, the static drawing leaves the rows above and below the window to the win cycle.
    bool DrawAboveBelowOverride = false;
    // The owner of the celebration movie; the current stage when none was chosen.
    Ref<Surface> CelebrationMovieAttr;
};

struct StepperCycleAward : Extension<rw::CycleAward> {
    HOOK(common_CycleAward, host::Award*(WinCycle& state));
};

// The marks of a cell in the stepper's win presentation.
struct StepperCell {
    // Draw the symbol's movie; draw its low-win sprite.
    bool animated = false, lowWin = false;
};

// Clears the three marks of every visible cell.
void ClearStepperMarks(Game& game);
// Marks the award's cells as the win cycle `self` would; adds to the marks already set.
void MarkStepperAward(WinCycle& self, const host::Award& award);
// Draws every marked cell of the window, with the rows above and below it, as `self` would. `afterCell`, when given, draws
// over each cell of the window straight after it, before the next cell is drawn.
using StepperCellStep = void (*)(WinCycle& self, int reel, int segment);
void DrawStepperCells(WinCycle& self, StepperCellStep afterCell = nullptr);

// `MultiWinCycle` of the shadow states: before the win cycle of an act with several awards, all of them at once for one cycle
// length. Its drawing members are those of a copy of the main win cycle taken when its module loads.
struct MultiWinCycle : Kind<MultiWinCycle, InsertedState> {
    using Kind::Kind;

    HOOK(DrawAwards, void());
    Ref<WinCycle> drawing;
    List<host::Award> awardList;
    double StartTime = 0;
};

// What the pack adds to the roll-up player.
struct StepperRollup : Extension<RollupPlayer> {
    HOOK(common_Start, void(const Money& win, const Money& bet, std::optional<double> ratio));
};

// `bellAward` of `MainUtility`: the first award of the act, in presentation order, at or above the bell threshold.
struct StepperBell {
    Maybe<host::Award> bellAward;
};

// What the pack adds to `parseAwards`: an award winning at least the bet times this rings the bell.
struct StepperParse {
    double WinMultiplierBellThreshold = 0;
};

// The static drawing's rows above and below a reel's window, and its cell sprite.
struct StepperDrawSymbols : Extension<DrawSymbols> {
    HOOK(DrawOversizedAbove, void(int reel));
    HOOK(DrawOversizedBelow, void(int reel));
};

// `BezelVisible` of the platform render, in `game.Ext<StepperRender>()`: the mobile render draws the bezel while it is set,
// and the anticipation overlay in its place while a reel anticipates.
struct StepperRender {
    bool BezelVisible = true;
};

// `DrawBezel` of the development platform's render: a flag there (a drawing on the touch screens), read by its background.
struct PrototypeBezel {
    bool DrawBezel = true;
};

// Both stages' LYTOverride: turns the anticipation, animate and win-cycle zooms off in the layout.
void StepperZoomOff(StageUtility& self);

}  // namespace rw
