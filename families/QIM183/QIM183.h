#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "core/Hook.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "host/Results.h"
#include "host/Screen.h"

// Family QIM183: five reels of three rows with mystery reels, a climb pick on a screen of its own, a pick of the free games
// on the middle reels, progressive pop-ups and a precognition tease on the spin. Game folders reach its members by these
// names.
namespace rw::QIM183 {

// What the family's host adds to an act: `act.Ext<ClimbPickAct>()`.
struct ClimbPickAct {
    // The act carries a climb pick, besides its `pickedList`.
    bool pickBonus = false;
};
// The free-games pick of the act has been played: its lists are that pick's, and lead to no climb pick when the main game
// comes back to the act after the free games. `act.Ext<FreeGamesPickAct>()`.
struct FreeGamesPickAct {
    bool played = false;
};

// The family's members of the main stage utility: `MysteryOf(game)`.
struct MysteryUtility {
    // The current spin teases; the spinner lengthens it.
    bool precog = false;
    // The climb pick of the current act has been played and its pay is being shown; cleared at each spin start.
    bool returnFromPick = false;
    // The progressive award being shown: its symbol and its win.
    int progressiveType = -1;
    Money progressiveWin;
    // The main reels' symbols [reel][segment] before the free-games pick turned the middle reels into bonus symbols.
    Grid<int> savedVisibleSymbols;
};
MysteryUtility& MysteryOf(Game& game);

// The numbers 1 to n in an order drawn from the host's generator, seeded by the calendar's second at each call.
List<int> GetShuffle(Game& game, int numelems);

// The climb pick's outcomes.
inline constexpr int grobble = 0, upleft = 1, upright = 2, upboth = -1;
inline constexpr int PickCells = 9, Levels = 11;

// The climb pick: `PickBonusOf(game)`.
struct PickBonus : Extension<Game> {
    struct Cell {
        double x = 0, y = 0, width = 0, height = 0;
        double scaleX = 1, scaleY = 1;
    };
    struct Level {
        host::Point pos, font;
        Money award;
    };
    // Built once and kept.
    List<Cell> touchAreas;
    // Per cell: the outcome shown, none while covered; picked by the player.
    List<std::optional<int>> pickResults;
    List<bool> chosenResults;
    List<double> optionsList;
    List<int> pickedList;
    List<int> permutation;
    Maybe<int> currentPick;
    int currentIndex = 1, currentTier = 0;
    int currentLeftLevel = 1, currentRightLevel = 1;
    // The ladder in cents at a bet multiplier of 1, level 1 first.
    List<double> awards{0, 80, 120, 200, 280, 360, 480, 600, 800, 1000, 2000};
    List<Level> leftAward, rightAward;
    bool levelUpLeft = false, levelUpRight = false, touchEnabled = false;
    // The developer overlay is shown, and where its cells start in the host's choice list.
    bool cheat = false;
    int ccloffset = 0;
    Money totalAward;
    double resetTimer = 0;
    // The latest pick's outcome ended the bonus: Grobble, or the host's list ran out.
    bool ended = false;
    // Run-time flags of the pick loop, kept from tier to tier.
    bool revealing = false, slammed = false, revealed = false;
    double revealTimer = 0;
    // The tier reset has dealt the new tier; when it began.
    bool swap = false;
    double tranStart = 0;
    // The start of the outro, which times its text fade.
    double TransitionTimer = 0;
    // The ladder's values are these times the bet multiplier; a tournament on phones and tablets takes its score multiplier.
    GAME_HOOK(GetBetMultiplier, double());
    // Prepares the record from the current act, just before the intro.
    GAME_HOOK(InitPickBonus, void());
    // No reference to a played act is kept, so false: a second entry in one spin is kept out by `returnFromPick`.
    GAME_HOOK(PickedBonusForCurrentAct, bool());
};
PickBonus& PickBonusOf(Game& game);

// "pickBonus": the climb pick's loop. The intro, the tier reset and the outro draw the pick screen with its first three
// members: `PickBonusLoopOf(game)`.
struct PickBonusLoop : Kind<PickBonusLoop, State> {
    using Kind::Kind;
    HOOK(BackgroundMedia, void());
    HOOK(DisplayPicks, void());
    HOOK(DisplayRewards, void());
    // The state that the latest pick leads to once its reveal is over; the loop's own name until then.
    HOOK(DeterminNextState, std::string());
    HOOK(CheckTouchArea, void());
    HOOK(GoToReveal, void());
    HOOK(DrawReveal, void());
    // The tier's other cells, from its options in the shuffled order.
    HOOK(FillAllResults, void());
    // The developer overlay of key H.
    HOOK(DrawCheat, void());
};
PickBonusLoop& PickBonusLoopOf(Game& game);

// "pickBonusIntro": from the base game to the pick screen.
struct PickBonusIntro : Kind<PickBonusIntro, State> {
    using Kind::Kind;
    // Every cell of a pick-bonus symbol plays the movie named after that symbol.
    HOOK(AnimatePickSymbols, void());
};

// The settings' background point, where the family's screens and pop-ups stand.
host::Point BackgroundPoint(Game& game);
// White at this opacity.
host::Color Faded(double alpha);

// The current main act carries a climb pick that has not been played.
bool ClimbPickPending(Game& game);
// The main act's climb pick is still to come, by the host's picks or by the act's flag: the finish act goes to it next.
bool ClimbPickToCome(Game& game);
// The climb pick's pay, the two ladders' current values.
Money ClimbPay(Game& game);

// The pick of the free games on the middle reels: `FGBonusPickOf(game)`.
struct FGBonusPick {
    struct Cell {
        double x = 0, y = 0, width = 0, height = 0;
        int reel = 0, segment = 0;
    };
    List<Cell> touchAreas;
    int totalPicks = 3, totalOptions = 0;
    List<std::optional<double>> pickResults;
    List<bool> chosenResults;
    List<double> revealTimer;
    List<int> permutation;
    int pickRemaining = 0, currentPick = 0;
    bool initialized = false, allDone = false;
    // The host's re-evaluation has been asked for.
    bool reevaluated = false;
    // The host transition has been asked for, once.
    bool transitionAsked = false;
};
FGBonusPick& FGBonusPickOf(Game& game);

// "pickFGBonusLoop": the three picks on the middle reels: `PickFGBonusLoopOf(game)`.
struct PickFGBonusLoop : Kind<PickFGBonusLoop, State> {
    using Kind::Kind;
    // Nothing: the picks stand on the reels. Drawn first, where a game gives the pick a background of its own.
    HOOK(BackgroundMedia, void());
    HOOK(DisplayPicks, void());
    HOOK(CheckTouchArea, void());
    HOOK(DeterminNextState, std::string());
    // The cells, one a reel cell, built once and again only for another number of options.
    HOOK(InitTouchArea, void());
    // Where a cell's value text stands from the cell's point, read when the module loads.
    host::Point PickFontOffset;
};
PickFGBonusLoop& PickFGBonusLoopOf(Game& game);

// "pickFGBonusOutro": the values stand until the transition into the bonus.
struct PickFGBonusOutro : Kind<PickFGBonusOutro, State> {
    using Kind::Kind;
    HOOK(DisplayPicks, void());
};

// The main reels' cells that the free-games pick uses: reel 2 to the one before the last, at most nine.
int FGCellReel(int cell);
int FGCellSegment(int cell);
// A cell's frame, and its value lit (picked) or dim (filled), as both free-games pick states draw them.
int FGLayer(Game& game, std::string_view name);
void DrawFGFrame(Game& game, const FGBonusPick::Cell& cell);
void DrawFGValue(Game& game, const FGBonusPick::Cell& cell, double value, bool lit);
// The transition that takes the act to its next stage; empty when it has none, or the lookup names none for it.
std::string TransitionOut(Game& game, const Act& act);

// The win cycle's `winCycle.Ext<SymbolOffset>()`, copied into the win cycles made from it: how far a zoomed cell's movie
// moves, about its own centre when the zoom overlaps, else away from the reel area's centre shifted by `offsetScale`.
struct SymbolOffset : Extension<WinCycle> {
    HOOK(GetSymbolOffset, host::Point(int reel, int segment, double scaleX, double scaleY, host::Point offsetScale));
};
// The main win cycle's, which the animate state asks as well.
host::Point GetSymbolOffset(Game& game, int reel, int segment, double scaleX, double scaleY, host::Point offsetScale);
// The centre's shift for a movie drawn off its cell's centre (`CENTER_OFFSET`); none for any other.
host::Point ZoomCentreScale(Game& game, std::string_view movie);

// The family's members of the award parsing, `parseAwards.Ext<PickAwards>()`, copied into the bonus stage's.
struct PickAwards : Extension<ParseAwards> {
    // The free-games trigger's pick-bonus award covers the middle reels, which the main stage turns into bonus symbols.
    HOOK(AddPickFGAward, void());
    // The climb pick's award covers every pick-bonus symbol shown.
    HOOK(AddPickBonusAward, void());
    // The act's wins but the climb pick's.
    HOOK(ComputeNonPickWin, Money());
};

// The resting symbols and the common render, as the base game shows behind a pop-up.
void DrawBaseGame(Game& game);

// One kind of anticipation, a member of the spinner's layout section named with "ANTICIPATION": the free-games symbol's
// and the pick-bonus symbol's each have their own threshold, speed, sounds and movies.
struct AnticipationKind {
    std::string name;
    int threshold = 0, thresholdOffset = 0;
    double speed = 1, length = 0;
    int symbol = 0;
    std::string smartIntro, smartLoop;
    // Advances that an anticipated reel runs.
    int advance = 0;
    // A digit per reel: how many of the symbol the reel can show.
    std::string symbolByReel;
    // [reel][segment]: the act's final symbols, replaced.
    Grid<int> ReelPicture;
    List<bool> smartSound, antiTrigger;
};

// The spin's anticipation kinds, in layout order, and what the landings pass on: `AnticipationOf(game)`.
struct AnticipationKinds {
    std::vector<AnticipationKind> kinds;
    // The kind whose smart sound played last, kept from spin to spin; empty before the first.
    std::string smartType;
    // The reel that landed last, in this spin or the one before, started an anticipation, at this speed.
    bool antiTriggered = false;
    Maybe<double> antiSpeed;
    // Some kind has an anticipation reel in this spin.
    bool willAnticipated = false;
};
AnticipationKinds& AnticipationOf(Game& game);

// The transition into the bonus's members: `TransitionStates["TransitionIntro"]->Ext<FreeGamesIntro>()`.
struct FreeGamesIntro : Extension<State> {
    // The free games that the transition shows, taken as it starts.
    int totalFG = 0;
    // The framework's start, which runs after the count is taken.
    Body<State, void(State* previous)> common_OnStateStart;
};

// The act's award types.
inline constexpr int PickFGAwardType = 10, PickBonusType = 11;

}  // namespace rw::QIM183
