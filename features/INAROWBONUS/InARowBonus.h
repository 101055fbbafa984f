#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "host/Results.h"

// The in-a-row bonus: free spins whose reels do not spin. Each act says what every cell shows, and the cells are revealed one
// at a time along a zig-zag path; runs of one symbol along the path that reach the trigger length raise the bonus multiplier,
// and are framed by win boxes with a banner of the run's length.
namespace rw {

// What the host adds to a bonus act: `act.Ext<InARowAct>()`.
struct InARowAct {
    // [reel][segment], both from 1: the symbols of the act in the order of the reveal path, though laid out reel by reel.
    // A cell may hold several symbols, of which the first counts.
    Maybe<Grid<List<int>>> replacement;
};

// What the pack adds to a cell of the stage's symbol attributes: `cell.Ext<InARowCellFlag>()`.
struct InARowCellFlag {
    bool upgraded = false;
};

// One cell of a run; reel and segment from 1, the symbol from 0, and the win box that it plays once chosen.
struct InARowCell {
    int reel = 1, segment = 1, index = 0;
    std::string Movie;
};

// Cells of a run in path order. `popPrevious`: it grows the bundle before it, whose place among the drawn ones it takes.
struct InARowBundle {
    List<InARowCell> cells;
    bool popPrevious = false;
    bool WinboxCalculated = false;
};

// A step of the reveal path: the next cell and the direction after it; none after the last cell.
struct PathStep {
    int reel = 1, segment = 1, increment = -1;
};

// `InARowOf(game)`: the progression of the bonus, one per game.
struct InARowProgression {
    double Multiplier = 1;
    int CurrentBundle = 0;
    List<InARowBundle> Bundles;
    List<InARowBundle> WinboxBundles;
    Grid<bool> TriggerLocations;
    Grid<int> FinalSymbolMatrix;
    // Counted, and fetched, once for the life of the game.
    Maybe<int> TotalSymbols;
    Maybe<int> HiddenStatic;
    bool DebugHelp = true;
    bool DebugHelpVerbose = false;
    // The bonus animate state is running.
    bool inBonusAnimate = false;
};

InARowProgression& InARowOf(Game& game);

// The reels (of Settings2) and the segments of reel 1, which every reel is taken to have.
int InARowReels(Game& game);
int InARowSegments(Game& game);
// The cell after (reel, segment) going by the increment, or none after the last cell.
std::optional<PathStep> DoIncrement(Game& game, int reel, int segment, int increment);
// Lays the act's cells on the path and clears the trigger marks.
void SetSymbolMatrix(Game& game, const Grid<List<int>>& replacement);
void PopulateBundles(Game& game);
// Covers every cell with the hidden static.
void Reset(Game& game);
void ClearFinalMatrix(Game& game);
void UpdateSymbol(Game& game, int reel, int segment);
void UpgradeSymbol(Game& game, int reel, int segment);
void CalculateWinBoxes(Game& game);
void SetupWinboxForBundle(Game& game, InARowBundle& bundle);
void RewindWinboxes(Game& game);
void DrawWinBoxes(Game& game);
void DrawRowBanners(Game& game);
bool IsTriggerCell(Game& game, int reel, int segment);

// The current act's replacement; an Error naming it where the act lacks it.
const Grid<List<int>>& ReplacementOf(Game& game);

// One reveal in flight.
struct CellReveal {
    int r = 1, s = 1;
    bool done = false;
    std::string movie;
};

// What the pack adds to the bonus spin state.
struct InARowSpin : Extension<Spin> {
    Maybe<int> currentReel;
    int currentSegment = 1, currentReelIncrement = -1;
    List<CellReveal> revealSegments;
    List<std::string> dead;
    double revealDelay = 0, revealStart = 0;
    bool goToRevealState = false;
    Maybe<double> waitTimer;
    HOOK(InARowBonus_OnStateStart, void(State* previous));
    // The reveal step of one frame: "InARowReveal" when a trigger cell's reveal has just ended, else the state's name.
    HOOK(DoRenderOp, std::string());
    // The first free reveal movie, or none when all nine are in flight.
    HOOK(GetAvailableMovie, std::optional<std::string>());
};

// "InARowReveal" of the bonus states: presents the bundle that a trigger cell completes.
struct InARowReveal : Kind<InARowReveal, State> {
    using Kind::Kind;

    double StartTime = 0;
    bool MultiplierAdded = false;
    InARowBundle Bundle;

    HOOK(HandleFlyUp, void());
    HOOK(UpgradeBundle, void());
};

// What the pack adds to the bonus stage record.
struct InARowStage : Extension<StageUtility> {
    // The main win meter as the stages swapped into the bonus.
    Money baseWin;
    HOOK(SwapStagesHandler, void());
};

// The bonus state of that name becomes a copy under the id whose body, `body`, runs the earlier one and ends with
// DrawnWithWinBoxes.
void ExtendWithWinBoxes(Game& game, std::string_view name, std::string_view id, const BodyOf<&State::exec>& body);
// Draws the win boxes and banners over the frame; gives its next state.
Ref<State> DrawnWithWinBoxes(State& self, Ref<State> next);

// A value of INAROWBONUS_CONFIG; an Error naming the key where the layout lacks it.
double InARowConfig(Game& game, std::string_view key);

// `game.Ext<InARowLookup>()`: the bonus-end choice that the summary stands in front of, as the framework or publisher made it.
struct InARowLookup {
    Body<Game, std::string()> earlier;
};

// Installs the summary in front of the present "Bonus" to "Main" entry of the transition lookup.
void InstallSummaryLookup(Game& game);
// The paylines of the first award of the main stage's current act; 0 without one. Inline: the development host counts
// them too, and links no layer.
inline int TriggerLines(Game& game) {
    const host::Act* const act = game.FindCurrentAct("Main");
    return act && !act->awards.empty() ? act->awards[1].paylines.size() : 0;
}

}  // namespace rw
