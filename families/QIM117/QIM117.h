#pragma once

#include <string>
#include <string_view>

#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "core/Money.h"

// Family QIM117: tumbling games whose exploding cells reveal mystery credits or free games.
namespace rw {

// The family's keys of the screen settings.
struct RevealSettings : Extension<Settings> {
    Point revealNumOffset;
    double mysterySymbolWidth = 65;
    double mysterySymbolHeightScale = 1;
    double mysterySymbolOffset = 0;
    Point mysteryTallexWin;
    // Where game folders of the family write the bonus total.
    Point totalWinFont;
};

// What the family adds to each stage's utility.
struct MysteryUtility : Extension<StageUtility> {
    // Cents: the act's mystery credit win, paid by the reveal rather than the win cycle.
    Money MysteryWin;
    // From the reveal's start until it hands over to the bonus or explodes.
    bool inMTReveal = false;
    // The reveal has paid MysteryWin: once an act, though a retrigger shows its values twice, and on the return from the
    // free games where a platform sends the act from the win cycle straight into the transition, or in the reveal after the
    // retrigger that such a platform sends a retriggering free game into.
    bool MysteryPaid = false;
    // The bonus's: the host's free-spin count when these free games began, for the host never counts from 0 again.
    int bonusSpinsPlayed = 0;
    // The bonus's: extra bet units of the side bet at bet level 1, for layers whose bet is multiplier x (lines / 3 + units).
    int SideBet = 0;
};

MysteryUtility& Mystery(StageUtility& utility);
// The free games played in this bonus: the host's count less its count at entry.
int GamesPlayed(Game& game);
// The symbol index of the stage that carries "MysteryTallex".
int MysterySymbol(Game& game);
bool IsMysteryAward(Game& game, const host::Award& award);
// The act's mystery win: the sum of its mystery awards' wins.
Money MysteryWinOf(Game& game, const host::Act& act);
// Sets and gives the current act's MysteryWin, which its reveal pays: only an act with reveal values has a reveal, so an act
// without them, such as a trigger that leads to the free games before it tumbles, holds back none and rolls all up.
const Money& HoldMysteryWin(Game& game);
// The order of two awards when either is a mystery award, which never comes first; none when neither is.
std::optional<bool> MysteryAwardsLast(Game& game, const host::Award& a, const host::Award& b);
// The win cycle's award cycling, wrapped: mystery awards are passed over, for one full pass at most, so that an act whose
// awards are all mystery awards ends on one of them rather than cycling for ever.
host::Award* SkipMysteryAwards(Previous<&CycleAward::exec> previous, CycleAward& self, WinCycle& state);
// The win cycle's end, wrapped: a highest win of "N2", which has no explode sound, becomes the second award's.
void SecondAwardForN2(Previous<&State::OnStateEnd> previous, State& state, State* next);
// The symbol drawing, wrapped: while a level-up pop-up interrupts the reveal, the exploded reveal cells stay empty.
std::optional<Point> HideExplodedCells(Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                                       std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX,
                                       std::optional<double> scaleY, std::optional<double> x, std::optional<double> y);
// The reveal loop's frame on touch screens, after the family's: a press slams the roll-up, the meta-game updates, and a
// level that went up in this act opens the level-up pop-up once the roll-up is done.
Ref<State> LevelUpAfterRollup(State& self, Ref<State> next);
// The free games' stage preparation shared by the mystery families: a retrigger only sets `justRetriggered` and gives
// false; from the main stage the message lines clear, the win meter is always carried over, the act is the first, the bet
// level is 1 at the main stage's multiplier, and the credits are the main stage's.
bool EnterFreeGamesFromMain(struct PrepStage& self, GameStage& previousStage);
// The current act leads to the free games.
bool BonusAct(Game& game);
// The value that the act reveals at a cell; 0 when the act has none there.
Money RevealValue(Game& game, int reel, int segment);
// The animation scales, on a scaled cross-bridge build times its scale.
Point RevealScale(Game& game);
// What a reveal asset drew: a movie, and whether it has played to its end.
struct RevealDraw {
    bool movie = false;
    bool done = true;
};
// The movie if it exists, else the sprite, drawn on the cell; a looping movie starts again once done.
RevealDraw DrawRevealAsset(Game& game, std::string_view asset, int reel, int segment, bool loop);

// The family's four reveal states, which replace the tumbling pack's: "revealIntro", "revealLoop", "revealFromBonus" and
// "revealExplode". Layers that stand on the family extend them by name.
struct MysteryReveal : Kind<MysteryReveal, State> {
    using Kind::Kind;

    // revealIntro.
    HOOK(HandleCreditsAwarded, void());
    HOOK(WereCreditsAwarded, bool());
    HOOK(DescribeMysteryTallexWin, void(const Money& win));
    // revealLoop; its TransitionCallback, the state's own member, keeps the loop under the transition into the free games.
    HOOK(DrawSymbols, void());
    HOOK(DoCelebration, void());

    // The state's own start time: the stage utility's timer is stamped on every change of state.
    double timer = 0;
};

// The reveal runs after the free games: revealExplode explodes the free-game cells.
bool& ComingFromBonus(Game& game);

// The drawn width of a value's text in digit movies, and the scales that keep it within 0.75 of a cell's width: the
// bodies of GetNumberMovieWidth and GetNumberMovieScale.
double NumberMovieWidth(StageUtility& self, std::string_view text);
Point NumberMovieScale(StageUtility& self, std::string_view text);
// The digit movie of one character of a value's text, and how far it moves the pen before the scale.
struct DigitMovie {
    std::string movie;
    double advance = 0;
    // A comma or a period.
    bool separator = false;
};
DigitMovie DigitMovieOf(const RevealSettings& reveal, char c);
// Draws a digit movie 80 pixels below y, and starts it again once done: the digits loop.
void DrawDigitMovie(Game& game, std::string_view movie, double x, double y, int layer, Point scale);

// The value drawing of the reveal, members of the main utility.
struct MysteryDrawing : Extension<StageUtility> {
    HOOK(GetNumberMovieWidth, double(std::string_view text));
    HOOK(GetNumberMovieScale, Point(std::string_view text));
    HOOK(DrawNumberMovie, void(const Money& amount, double x, double y, int layer));
    HOOK(DrawMysteryTallex, void(int reel, int segment));
    HOOK(MysteryTallexFormat, std::string(const Money& amount));
};

}  // namespace rw
