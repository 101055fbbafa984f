#pragma once

#include <optional>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"

// The pick-a-major family: the major pick before the free spins and after every retrigger in them, the collection meter of
// the free spins, super stacks with a three-reel wild movie, and the bonus multiplier award, taken out of the free spins' acts
// and paid with a roll-up of its own after the return to the main stage.
namespace rw {

// What the family adds to the bonus utility: `game.BonusUtility->Ext<BonusMultiplierAward>()`.
struct BonusMultiplierAward {
    // The multiplier awards that this bonus's acts carried, added up: every award is taken out of its act's win, so each is
    // counted once here. Cleared when the bonus is entered from the main stage, and kept through its retriggers.
    Money bonusMultAward;
};

// What the family adds to the main spin state, which serves both stages: `spin.Ext<MultiplierAwardSpin>()`.
struct MultiplierAwardSpin {
    // An act of this bonus carried a multiplier award, even one of 0: the bonus ends in the multiplier mathscreen.
    bool HasMultiplierAward = false;
};

// What the family adds to the main utility: `game.MainUtility->Ext<PostBonusRollup>()`.
struct PostBonusRollup {
    // While the multiplier award waits for, or runs, its roll-up after the bonus; unset reads as false.
    Maybe<bool> postBonusRollup;
};

// The family's globals: `game.Ext<PickAMajor>()`.
struct PickAMajor : Extension<Game> {
    // The two ends of the bonus that "Mathscreen" stands for.
    Ref<State> NormalMathscreen, MultiplierMathscreen;
    // After either intro: "PostTransitionIntro7Add", or "PostTransitionIntro10x" beyond the collection's free-games limit.
    Ref<State> PostTransitionIntro;
    // The in-bonus pick's two outros, of which getBonusOutroBranch chains one.
    Ref<struct TransitionState> bonusMovieOutro, bonusMovingOutro;
    // Makes "Mathscreen" the multiplier mathscreen after a bonus with a multiplier award, else the normal one.
    GAME_HOOK(DetermineMathscreenTransition, void());
};

// What the in-bonus intro adds to its state: `TransitionStates["TransitionBonusIntro"]->Ext<BonusIntroTimer>()`.
struct BonusIntroTimer {
    // When the state started, by the process clock.
    double timer = 0;
};

// What the family adds to the major pick's record: `PBMajorOf(game).Ext<BonusPickBranch>()`.
struct BonusPickBranch : Extension<PBMajor> {
    // Makes the outro of `outroType` the in-bonus pick's "BonusPickOutro".
    HOOK(getBonusOutroBranch, void());
};

// The family's settings points, which its games' presentations read: `settings.Ext<PickAMajorSettings>()`.
struct PickAMajorSettings {
    Point WWThreeReelScale, bonusBanner, bonusBannerScale, collectedScale, collectedOffset;
    // One for each letter of the collection meter.
    List<Point> collectedPosition;
    double multWidth = 350, digitWidth = 80;
    Point mathScreenPre, mathScreenMult;
};

// The in-bonus pick's reels: the middle ones, all but the first and the last. The first is 2.
int LastMiddleReel(Game& game);
// The bonus symbol's static on every cell of the middle reels, where it exists.
void DrawMiddleBonusStatics(Game& game);

// The multiplier awards waiting for the return, and the spin state's flag.
Money& BonusMultAward(Game& game);
bool& HasMultiplierAward(Game& game);
std::optional<bool>& PostBonusRollupOf(Game& game);

}  // namespace rw
