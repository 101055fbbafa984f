#pragma once

#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "host/Screen.h"

namespace rw {

// A cell of the reels, both from 1.
struct ReelCell {
    int r = 0, s = 0;
    bool operator==(const ReelCell&) const = default;
};

// `StandardSpinner->Ext<BonusReels>()`: the free spins' own reels, which always move up, land after a fixed number of
// advances and slow into anticipation after three bonus symbols. The main stage keeps the common spinner.
struct BonusReels : Extension<Spinner> {
    // One character a reel: "1" where a finished reel tests whether the bonus is still possible.
    std::string bonusSymbolsByReel = "11111";
    int anticipateThreshold = 3;
    // Bonus symbols that count as one for the stop sounds.
    int bonusFactor = 1;
    int masterAdvanceCount = 18;
    double spinSpeed = 1;

    // The spin in progress.
    bool runningBonus = true;
    int anticipateMode = 0;
    int scatterCount = 0;
    double lastUpdateTime = 0;
    // Reels up to this one always play the bonus stop sound.
    double bonusSoundThreshold = 0;
    int currentAdvanceCount = 18;
    List<ReelCell> smartActivators;
    // Per reel: advances made, for the alternate statics.
    List<int> altStaticAdvances;
    // The last reel's one extra pass under anticipation is still to be granted.
    bool extensionArmed = false;

    struct Reel {
        double splineTime = 0;
        std::string state = "Done";
        int advances = 0;
        int splineIndex = 1;
    };
    List<Reel> reels;
};

// One symbol of a free spins' reel at (x, y), cut to the reel window; segment 0 is the cell above the window and the
// segment count + 1 the cell below.
void DrawBonusReelSymbol(Game& game, int index, int reel, int segment, double x, double y);

// `BonusUtility->Ext<MultiplierBonus>()`: the bonus multiplier award and the activator fly sequence of the free spins.
struct MultiplierBonus : Extension<StageUtility> {
    // Every bonus multiplier award (type -1) of the free spins, held out of its act and paid after the return.
    Money bonusMultAward;
    // Activators counted into the meter before this spin, and the multiplier then; updated once per fly sequence.
    int activatorsCollected = 0;
    double bonusMultiplier = 1;
    // The fly sequence: where the activators landed this spin, the state it ends in, and what this spin added.
    List<ReelCell> flyMovies;
    std::string savedState;
    int netCollected = 0;
    bool maxMultiplierReached = false;
    // The multiplier's cap; without it the cap is never reached.
    Maybe<double> maxCap;
    // A copy of the animate matrix that a layer entering the fly sequence may keep: the bonus reels prefer it for their
    // alternate statics while it exists.
    Maybe<Grid<bool>> savedAnimateMatrix;

    // Puts the kept animate matrix back, whenever the sequence returns to `savedState`.
    HOOK(RestoreAnimateMatrix, void());
};

// `MainUtility->Ext<MultiplierMain>()`, also read on the bonus stage's record: the main stage's flags.
struct MultiplierMain : Extension<StageUtility> {
    // From the swap back from the bonus until the next main spin decides its next state: no alternate statics.
    bool justReturnedFromBonus = false;
    // Alternate ("b") statics on the bonus reels; a later layer sets it.
    bool altFlag = false;
    // The activator's symbol index; a later layer gives it, and without it no cell is an activator.
    Maybe<int> activatorID;
};

// `game.Ext<MultiplierFlash>()`: multiplier rises shown since the intro into the bonus.
struct MultiplierFlash {
    int MULTIPLIER_FLASH = 0;
};

// `BonusUtility->parseAwards->Ext<FeatureAwardParse>()`.
struct FeatureAwardParse : Extension<ParseAwards> {
    HOOK(IsFeatureAward, bool(const host::Award& award));
    // Takes the award at the position (from 1) out of the act's awards and its win, into `bonusMultAward`.
    HOOK(RemoveFeatureAward, void(ParseAwards::Awards& awards, int position));
};

// `game.Ext<Mathscreens>()`: the two screens at the end of the free spins that the "Mathscreen" state chooses between, and
// what the summary shows. Its amounts are fixed as the summary starts.
struct Mathscreens {
    Ref<TransitionState> Loop, Summary;
    Money preMultiplied, totalWin;
    // The host's money format in a tournament, else the game's.
    std::string (*Formatter)(Game& game, const Money& amount) = nullptr;
};

// `Settings2.Ext<SummaryPlaces>()` and the other places of the family's screen, design pixels and scales.
struct SummaryPlace {
    double x = 0, y = 0, scaleX = 1, scaleY = 1;
};
struct SummaryPlaces {
    SummaryPlace totalWin, subtotalSummary, multiplierSummary, grandTotalSummary, screenLeft, screenRight, bannerFont;
    host::Point testTubeStart, TubeStaticScale, TubeAnimationScale, TubeAnimationOffset, reelOffsetFromTube;
    double testTubeWidth = 0;
    double horizontalWinboxScale = 1, verticalWinboxScale = 1;
    struct Fade {
        double fadeInStart = 0, fadeInFinish = 0, fadeOutStart = 0, fadeOutFinish = 0, alpha = 0;
    };
    // The mathscreen's fade times, and the summary texts' from their scenes.
    Fade mathscreen{1.54, 2, 4.5, 5};
    struct {
        Fade subtotal, multiplier, grandTotal;
    } summary;
};

// `Settings2.Ext<CollectionRecord>()`: the `collection` record's members that the fly sequence reads (the meter's places
// are the collection pack's CollectionPlaces).
struct CollectionRecord {
    host::Point flyTarget;
    Maybe<double> flyStartTime;
    double maxDelay = 0.0;
    // Seconds into the fly outro before the meter counts.
    double incrementDelay = 0.3;
    double flashDelayAfterIntro = 0.60;
};

// `parseAwards->Ext<SideScreenParse>()` of either stage: the framework's preparation of "animate", which the family's
// runs after silencing the side screens.
struct SideScreenParse : Extension<ParseAwards> {
    BodyOf<&ParseAwards::HandleAnimate> common_HandleAnimate;
};

// The side screens' sounds "ScreenLeft" and "ScreenRight": silent while wins animate (each only while it plays) and during
// the intro into the bonus, back at full volume when a roll-up ends.
void SilenceSideScreens(Game& game);
// `game.Ext<SideScreens>()`: true until the main stage's first idle frame starts them.
struct SideScreens {
    bool FIRST_UPDATE = true;
};
void RestoreSideScreens(Game& game);

// `game.Ext<AlternateStatics>()`: the framework's choice of a resting cell's sprite, which both stages' statics add "b" to.
struct AlternateStatics {
    BodyOf<&DrawSymbols::GetSpriteForSegment> common_GetSpriteForSegment;
};

// Whether the stage's AnimateMatrix marks the cell, both from 1.
bool MarkedForAnimation(const Grid<bool>& matrix, int reel, int segment);

inline MultiplierBonus& BonusOf(Game& game) {
    return game.BonusUtility->Ext<MultiplierBonus>();
}
inline MultiplierMain& MainFlagsOf(Game& game) {
    return game.MainUtility->Ext<MultiplierMain>();
}

}  // namespace rw
