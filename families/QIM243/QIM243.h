#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/ShadowState.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "host/Results.h"

// Family QIM243: a ways game on five reels of 3, 4, 5, 4 and 3 rows, staggered about the middle reel, whose scatters and
// second wild carry cash values, with a wheel bonus in the main stage: a bonus-symbol award steers the act through the bell
// and the win cycle into the wheel, which pays a jackpot tier or leads into the free games.
namespace rw::QIM243 {

// The wheel award of the current main-stage act: `WheelOf(game)`. Filled by the intake at the end of every main spin,
// emptied again when the wheel ends.
struct WheelAward {
    // The bonus symbol's "ScatterRecord" award: the credit award of the wheel; absent for a free-games wheel.
    Maybe<host::Award> award;
    bool triggered = false;
    // The credit award's win, in cents; -1 for a free-games wheel.
    Maybe<Money> ammount;
    // The tier: 1 Minor, 2 Major, 3 Grand, 4 free games; absent when the credit award matches no tier.
    Maybe<int> win;
    // The free-game counts of the free-games wedges, in wedge order, and the count won.
    List<double> options;
    Maybe<double> freeSpins;
    // The wheel's share of the act's experience and of the first pending level-ups, which its own level-up presents.
    Money PickPlayerXP, PickGameXP;
    Maybe<Money> PickPlayerCreditLevelupAward, PickGameCreditLevelupAward;
    Maybe<int> PickPlayerSpinsLevelupAward, PickGameSpinsLevelupAward;
    // The act's experience was split: without it the act keeps its whole experience for the wheel's roll-up.
    bool shared = false;
};

// The global flags of the wheel's level-ups: `WheelBonusOf(game)`. Cleared at every main spin's start.
struct WheelBonus {
    bool HandledPlayerLevelup = false, HandledGameLevelup = false;
    bool AddAdditionalPlayer = false, AddAdditionalGame = false;
};
WheelBonus& WheelBonusOf(Game& game);

// The family's members of each stage utility: `WaysOf(utility)`; the wheel's live on the main stage's.
struct WaysUtility : Extension<StageUtility> {
    WheelAward wheelAward;
    // From the wheel intro to the end of its roll-up.
    bool inRandomAward = false;
    // While the game comes back from the wheel.
    bool returnFromWheel = false;
    // The cash-award banner is up.
    bool STAwarded = false;
    // While set, no cash value is drawn on this stage's symbols.
    bool hideScatterPays = false;

    // The wheel's intake: takes the wheel's own awards out of the current act and fills `wheelAward`.
    HOOK(parseWheelAward, void(List<host::Award>& awards));
    HOOK(showSTBanner, void());
    HOOK(killSTBanner, void());
};
WaysUtility& WaysOf(StageUtility& utility);
// The stage in play's.
WaysUtility& WaysInPlay(Game& game);
WaysUtility& MainWays(Game& game);
WheelAward& WheelOf(Game& game);

// The members that the family adds to the main win cycle: `game.MainStates.winCycle->Ext<WaysWinCycle>()`.
struct WaysWinCycle {
    // The banner that showed before the win presentation took the banner area.
    Maybe<int> bannerHolder;
    // The win cycle lowered the underscore for the bonus symbol's sound.
    bool duckedUnderscore = false;
    // The cell's win movie before the cash wild's swap.
    BodyOf<&WinCycle::GetMovieForPosition> plainMovie;
};
std::optional<int>& BannerHolder(Game& game);

// The award banner choice: the cash-value banner, the ways banner with the act's ways count for the award's symbol, the blank
// banner for the bonus symbol after the wheel or a bonus, else the awarded banner; each held.
void ShowAwardBanner(Game& game, const host::Award& award);
void ShowCurrentAwardBanner(Game& game);
// The end of a win presentation: no count, the banner held before it back, no hold, and the award banners off.
void RestoreHeldBanner(Game& game);
void DisableAwardBanners(Game& game);
// The state is the wheel intro, under whatever name the transition numbering gave it.
bool IsWheelIntro(Game& game, const State* next);
// Whether the main stage's act has a wheel still to show: its win cycle leaves for the wheel intro, however it is left.
bool WheelIsNext(Game& game);

// The spin state's award routing as it was before the family replaced it; the family's spin and bell call it.
struct WaysSpin {
    BodyOf<&Spin::DetermineNextState> CommonDetermineNextState;
};
std::string CommonDetermineNextState(Game& game);

// The wheel award's message, a member that the family adds to the award description: `WheelDescriptionOf(describe)`.
struct WheelDescription : Extension<DescribeAward> {
    HOOK(DescribeWheelAward, std::string(const host::Award& award));
};
std::string DescribeWheelAward(DescribeAward& describe, const host::Award& award);
// The bell's text of the wheel trigger, "InGame.BonusWheelAwarded" in red on the left.
void SayWheelAwarded(struct SystemTextUpdate& self);
// The pick-bonus message, which this family's wheel trigger shows.
std::string WheelAwarded(DescribeAward& describe);

// The wheel's jackpot meter: money text with two decimals, in groups of three from a thousand up. The letters flag is taken
// and changes nothing.
std::string PROGRESSIVE_METER_FORMAT(Game& game, const Amount& amount, bool ignoreLetters = false);
// Cents as currency units with exactly two decimals.
std::string GET_FORMATTED_AS_CURRENCY(Game& game, const Money& amount);

// The celebration of a large ways win, played before animate: `game.ShadowStates["BigWaysWin"]`.
struct BigWaysWin : Kind<BigWaysWin, InsertedState> {
    using Kind::Kind;
    std::string movieName = "CelebWaysWin", soundName = "CelebWaysWin";
};

// The overlay over each reel that anticipates: `game.ShadowStates["AnticipationOverlay"]`.
struct AnticipationOverlay : Kind<AnticipationOverlay, ShadowEvent> {
    using Kind::Kind;
    // The reels whose landing started anticipation on the next reel, in the order it started.
    List<int> activeReels;
    std::map<int, std::string> antiMovie;
};

// The oversized symbols visible directly below the cell, down the reel, and directly above it, up to segment 1.
int OversizedBelow(Game& game, int reel, int segment);
int OversizedAbove(Game& game, int reel, int segment);
bool VisibleOversized(Game& game, int reel, int segment);

// The symbol visible in a cell of the current stage: its host name and its index.
struct CellSymbol {
    std::string name;
    int index = -1;
};
CellSymbol GetSymbolName(Game& game, int reel, int segment);

// The act's share of its whole win when the wheel award takes the rest: the ordinary wins over the ordinary wins and the
// wheel's. An act where both are nothing keeps the whole: the wheel earns nothing of what it does not pay.
struct WinShare {
    Money standard, wheel;
    Money Total() const { return standard + wheel; }
    // The wheel's part of an amount, cut to four decimals; the act keeps the rest, so the two parts add up to the whole.
    Money WheelPart(const Money& amount) const;
    // The same, floored to a whole amount: level-up credits and spins.
    Money WholeWheelPart(const Money& amount) const;
};
// The ordinary wins' share of the current act, with the wheel award's win.
WinShare ActShare(Game& game, const List<host::Award>& awards);
// Splits the act's experience and its first pending level-ups between the act and the wheel record: the VRX spin's hook.
void SplitExperience(Game& game, List<host::Award>& awards);

// The wheel intro's state: the win cycle leaves for it, and recognises it as its next state.
inline constexpr std::string_view WheelIntro = "WheelIntro";

}  // namespace rw::QIM243
