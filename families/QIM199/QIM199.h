#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"

// Family QIM199: six reels of four rows, free games, and a pick bonus of its own played on the main stage after the win cycle
// of the act that awards it. The host decides the pick: the act carries the values on offer and the order of their reveal,
// and the pick award's win, held out of the spin's win, is what the return from the pick pays.
namespace rw::QIM199 {

// One object of the pick screen: its rectangle, click circle, amount anchor and movie shift.
struct PickObjectPlace {
    double x = 0, y = 0, width = 0, height = 0, radius = 0, fontX = 0, fontY = 0, animX = 0, animY = 0;
};

struct PickMeterPlace {
    double x = 0, y = 0, fontX = 0, fontY = 0, xScale = 1, yScale = 1;
};

struct PlaceAndLayer {
    double x = 0, y = 0;
    int z = 0;
};

// The pick's layout record `pickBonus` of the settings: `PickBonusOf(game)` reads the active one.
struct PickBonusLayout {
    static constexpr int Slots = 15;
    int numPicks = 0;
    PlaceAndLayer background, pickTransition;
    struct {
        double minimum = 0, maximum = 0;
    } highlight;
    int pickLayer = 0, pickMeterLayer = 0;
    Point pickAmountFontScale{1, 1}, pickMeterFontScale{1, 1};
    double pickRevealDuration = 0, pickOutroDuration = 0, pickWinDelay = 0;
    PickMeterPlace remainMeter, creditMeter, multMeter;
    // Objects 1 to `Slots`.
    List<PickObjectPlace> options;
};
const PickBonusLayout& PickBonusOf(Game& game);

struct PickOption {
    bool isPicked = false;
    // The option value shown on the object: credits in bets above 0, a multiplier below; 0 until assigned.
    double pickWin = 0;
};

struct FlyUpRecord {
    double startX = 0, startY = 0, endX = 0, endY = 0;
    std::string state = "fly";
    int remainingAdd = 0;
    Money creditAdd;
    int multiplierAdd = 1;
};

// The one pick of the game: `PickOf(game)`.
struct Pick {
    List<PickOption> options;
    List<double> highlightTimes;
    List<FlyUpRecord> flyUps;
    int nextPick = 1, numPicks = 0, currentCreditRevealIndex = 0, winsRemaining = 3;
    Money creditsWon;
    int multiplier = 1;
    double flyUpWidth = 0, flyUpHeight = 0;
    bool pickOver = false;
    double revealStart = 0, outroStart = 0;
    // The last accepted tap, on the process clock.
    double lastTap = 0;
};
Pick& PickOf(Game& game);

// The family's fields of the main stage's utility: `MainExtrasOf(game)`.
struct MainExtras {
    // The main win meter carried past a bonus or the pick; the win messages add it to their totals.
    Maybe<Money> extraReturnWin;
    // The act's experience as the host sent it, and the pick awards' win, held from the reel stop to the pick's return.
    Maybe<Money> heldPlayerXP, heldGameXP, heldPickReward;
    // The pick awards' win that the return from the pick pays once into the credits; absent once paid.
    Maybe<Money> pickPayout;
    // The stage that the pick act leads to, kept through the return from the pick, which clears it as a bonus's return does.
    Maybe<std::string> nextStageAfterPick;
};
MainExtras& MainExtrasOf(Game& game);

// Set on the act when the pick's reveal has ended.
struct PickActDone {
    bool pickBonusDone = false;
};
bool PickBonusDone(Game& game);

// The pre-show's flag: the pick's intro movie has been started.
struct PreShowPick {
    bool transitionPlaying = false;
};
bool& PickTransitionPlaying(Game& game);

// An act that carries a pick list plays the pick; an award of a symbol with the attribute "PickBonus" is its award.
bool IsPickAct(const host::Act& act);
bool IsPickActNow(Game& game);
bool IsPickAward(Game& game, const host::Award& award);
// The sum of the act's pick awards' wins.
Money PickAwardsWin(Game& game, const host::Act& act);

// The bet that credit objects multiply: the tournament's where one runs, else the stage's.
Money PickBet(Game& game);
// A money text: the host's format in a tournament, else the game's.
std::string PickMoney(Game& game, const Money& amount);
// The asset suffix of object n: its number, or empty where every object shares one set of assets.
std::string AssetSuffix(Game& game, int object);
// A movie that has ended, or that the host lacks: the pick never waits on a missing asset.
bool MovieEnded(Game& game, std::string_view movie);

// The win cycle's members of its scatter movies, `winCycle.Ext<ScatterMovies>()`, which the animation follows too: in an
// act with a scatter reward and no pick, a symbol that passes CheckScatterSymbol plays GetScatterMovie.
struct ScatterMovies : Extension<State> {
    HOOK(CheckScatterSymbol, bool(std::string_view name));
    HOOK(GetScatterMovie, std::string(std::string_view name));
};

// The members of "mainPick" that the pick states share: `MainPickOf(game)`.
struct MainPick : Extension<State> {
    // The three meters; "pickIntro" and "pickReveal" draw them too.
    HOOK(DrawPickMeter, void());
    // Starts one fly-up from a picked object to a meter, whose counts it adds to when it bursts there.
    HOOK(startFlyUp, void(Point from, Point to, int remainingAdd, const Money& creditAdd, int multiplierAdd));
    // Advances and draws every fly-up; "pickReveal" lets them land too.
    HOOK(handleFlyUps, void());
    // The pick's short amount: thousands, millions and billions shown as "K", "M" and "B" without decimals.
    HOOK(PICK_FORMAT, std::string(const Amount& amount));
};
MainPick& MainPickOf(Game& game);
// The platform's panel under the pick screen: the meter panel on the prototype, the spin button and interface elsewhere.
void DrawPickPlatformPanel(Game& game);
// A picked object's loop, or an unpicked one dimmed with the value it held.
void DrawRevealedObject(Game& game, int object, bool lit);
void RewindSharedLoops(Game& game);

// The main win cycle's act has its pick still to play.
bool PickPending(Game& game);
// The next state of a pick act's win cycle: "pickIntro" once its roll-up has ended (a spin press slams it) with every award
// shown, else the win cycle's own name. The social and real-money publishers take no other exit for a pick act.
std::string PickWinCycleExit(struct WinCycle& self);

// The layout rolls up after the bonus with POST_ROLL_UP: the common return pays the pick, in place of the bonus win meter.
// Otherwise the family's return win cycle pays it.
bool PostRollUpPaysPick(Game& game);

// The experience and reward held at the reel stop are given back to the act: what the publishers' returns from the pick run.
void RestoreHeldPick(Game& game);
// Makes the start of the return from the bonus restore them first.
void RestoreHeldPickOnReturn(Game& game);

// The pick symbol that the anticipation rules follow beside the bonus symbol: the main stage's "PickBonus" symbol as the
// host gives it at every spin start (-1 for none), 11 until the first.
struct AnticipationPick {
    int pickSymbol = 11;
};
int& AnticipatedPickSymbol(Game& game);

// The pick's index in this family's symbol set and the symbol whose wins sound as both bonus symbols together.
inline constexpr int PickSymbolIndex = 11, DoubleBonusSymbol = 14;

}  // namespace rw::QIM199
