#pragma once

#include <array>
#include <optional>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Transition/ChoiceChain.h"
#include "core/Maybe.h"
#include "features/STACKS/Stacks.h"

// Family QIM191: a trigger of three to five bonus symbols opens a choice, inside the transition into the bonus, between free
// games and reward picks; the choice goes to the host. The free games are the framework's; the reward picks are a board of
// eight positions in the main stage, of which the player opens as many as the host's answer has picks.
namespace rw::QIM191 {

// The offers by the trigger's bonus symbols, 3 to 5: shown only, since the host decides what is played.
inline constexpr std::array<int, 3> BonusSpins{10, 15, 25}, BonusPicks{2, 3, 5};
inline constexpr int RewardPositions = 8;
// `pickChoice` of the free games and of the reward picks.
inline constexpr int FreeGamesChoice = 1, RewardPicksChoice = 2;

// Of `MainUtility`: the trigger's bonus symbols, -1 before the first trigger.
struct BonusChoice : Extension<StageUtility> {
    int BonusSymbols = -1;
    // The reward board's running total, from the triggering spin's win on.
    Money PBRewardSum;
    host::Voice PBUnderscore;
};

// What the settings add: the two offers' areas, the eight positions of the board, and the super stacks' placement.
struct RewardSettings : Extension<Settings> {
    List<ChoiceArea> InitialPickArea, PickAreas;
    SuperStackPlacement SuperStackAttributes;
};

// The board's state while it runs, and the flags that the roll-ups and the win cycle read after it.
struct RewardBoard : Extension<Game> {
    std::array<bool, RewardPositions + 1> choicesThatAreClicked{};
    // The pick number with which each position was opened, 0 for none.
    std::array<int, RewardPositions + 1> userPicks{};
    Maybe<int> rollupPick;
    Money currentPickWin;
    bool rewardPicksCompleted = false;
    Maybe<int> actualBannerLayer;
    Money winHolder;
    List<double> options;
    List<int> picked;
    int picksMade = 0, allowedPicks = 0;
    Maybe<double> finishDelayTimer;
    int delayFrame = 0;
    // The triggering spin's results, kept from the choice until the board ends.
    Maybe<host::StageResult> heldResults;
    // From the board's loop to the end of its outro.
    bool IsInPick = false;
    // From the end of the outro to the end of the next main win cycle.
    bool inPostBonusRollup = false;
    // The board credited the picks itself: the return from it pays nothing more.
    bool picksCredited = false;
    // What the board credited at its start, which the credit meter holds back until the picks count it up.
    Money pickCredit;
};

BonusChoice& ChoiceOf(Game& game);
RewardBoard& BoardOf(Game& game);
RewardSettings& RewardSettingsOf(Game& game);

// The offer for the trigger's bonus symbols: a count outside 3 to 5 is offered as the nearest of them.
int OfferIndex(Game& game);

// 1 to count in random order, each order as likely: for games built on the family that deal their own positions.
List<int> GetShuffle(Game& game, int count);

// One wait on the process clock shared by all its callers, for games built on the family.
struct Timer : Extension<Game> {
    // When the wait in progress runs out, or none.
    Maybe<double> waitco;
    // The first call starts a wait of that many seconds; every call tests it, and the one that finds it over answers true
    // and ends it, so that the next call starts a new one.
    bool Done(const Game& game, double seconds);
};

}  // namespace rw::QIM191
