#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "core/List.h"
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
    std::optional<host::Award> award;
    bool triggered = false;
    // The credit award's win, in cents; -1 for a free-games wheel.
    std::optional<Money> ammount;
    // The tier: 1 Minor, 2 Major, 3 Grand, 4 free games; absent when the credit award matches no tier.
    std::optional<int> win;
    // The free-game counts of the free-games wedges, in wedge order, and the count won.
    List<double> options;
    std::optional<double> freeSpins;
    // The wheel's share of the act's experience and of the first pending level-ups, which its own level-up presents.
    double PickPlayerXP = 0, PickGameXP = 0;
    std::optional<Money> PickPlayerCreditLevelupAward, PickGameCreditLevelupAward;
    std::optional<int> PickPlayerSpinsLevelupAward, PickGameSpinsLevelupAward;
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
    std::optional<int> bannerHolder;
    // The win cycle lowered the underscore for the bonus symbol's sound.
    bool duckedUnderscore = false;
};
std::optional<int>& BannerHolder(Game& game);

// The spin state's award routing as it was before the family replaced it; the family's spin and bell call it.
struct WaysSpin {
    BodyOf<&Spin::DetermineNextState> CommonDetermineNextState;
};
std::string CommonDetermineNextState(Game& game);

// The wheel intro's state: the win cycle leaves for it, and recognises it as its next state.
inline constexpr std::string_view WheelIntro = "WheelIntro";

}  // namespace rw::QIM243
