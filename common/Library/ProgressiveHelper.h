#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "core/Functor.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"
#include "host/Bridge.h"
#include "host/Progressives.h"

namespace rw {

// One jackpot tier as the host sends it; amounts in cents.
struct ProgressiveTier {
    std::string id;
    Money startAmount, nextAmount, deltaAmount;
    // "STANDARD", "MINI", "MINOR", "MAJOR" or "GRAND", when the host sends types.
    Maybe<std::string> progressiveType;
};

// The player's own jackpot, whose meter reset waits for its presentation.
struct QueuedWin {
    int index = 0;
    Money startAmount, nextAmount;
};

// One of the meters' display states, looked up by name at each call so that layers can replace its members.
struct ProgressiveDisplay : Kind<ProgressiveDisplay> {
    using Kind::Kind;

    HOOK(Render, void());
    HOOK(Update, void());
};

// `game.ProgressiveHelper`: the network jackpots. Three tiers have meters (1 Minor, 2 Major, 3 Grand); between the host's
// updates each climbs from its start to its next amount, scaled to a bet at or above the minimum. Money is in cents.
// Nothing runs until INIT_PROGRESSIVES (or the developer's test data) has given the data: see HasData.
struct ProgressiveHelper : Kind<ProgressiveHelper> {
    using Kind::Kind;

    // What the host sent.
    List<ProgressiveTier> progressiveData;
    int numProgressives = 0;
    Maybe<Money> MinimumBetRequirement;
    // When the current climb began, and how long it takes.
    double LastUpdateTime = 0, timeToLive = 0;
    // Real data arrived.
    bool IsActive = false;
    std::string userID;
    List<std::string> ProgressiveLabels{"Minor", "Major", "Grand"};
    Maybe<QueuedWin> queuedWin;
    // The host's identifier of each jackpot, to its tier.
    std::map<std::string, int, std::less<>> progIdToIndexMap;

    // The meters.
    List<Money> ProgressiveValue{1000, 10000, 100000};
    Money currentBet;
    // The suffix that all meters share: 1 none, 2 "K", 3 "M", 4 "B".
    int formatSuffixIndex = 1;
    // 1 while a scrolling text stands in for that meter's number.
    List<int> DrawException{0, 0, 0};
    List<double> Timer;
    // A bet change to an eligible bet plays the strata-change movie while this is set.
    bool betChangeMovie = false;

    // From the layout (LoadProgressiveLYT); a missing key reads 0.
    List<Point> ProgOffset, ProgOffsetBetWidgetUp;
    List<int> ProgSize;
    double rollupDuration = 0, initalPopupDuration = 0, scrollingTextCycleDuration = 0, scrollingTextTotalDuration = 0;
    Point winnerLabelScale;
    List<Rect> scrollingTextWindow, scrollingTextWindowBW;

    // The display states and their texts.
    std::string currentState = "ProgressiveInit";
    std::map<std::string, Owned<ProgressiveDisplay>, std::less<>> ProgressiveStates;
    // The start-up display runs once a run; absent until its first update.
    Maybe<double> startupClock;
    bool playBetChangeSound = true;
    List<std::string> ScrollingTextIDs{"ScrollingTextMinor", "ScrollingTextMajor", "ScrollingTextGrand"};
    struct {
        List<std::string> own{"common_ProgressiveWonTextMinor", "common_ProgressiveWonTextMajor", "common_ProgressiveWonTextGrand"};
        List<std::string> other{"common_ProgressiveOtherWinMinor", "common_ProgressiveOtherWinMajor", "common_ProgressiveOtherWinGrand"};
    } ScrollingTextFonts;
    List<std::string> ScrollingTextFontsBW{"common_ProgressiveOtherWinMinorBW", "common_ProgressiveOtherWinMajorBW",
                                           "common_ProgressiveOtherWinGrandBW"};
    List<bool> ScrollingTextBWUp{false, false, false};

    // The jackpot roll-up into the credit meter; while it runs the platform keeps the win meter still.
    Money RollupCurrentValue;
    bool RollupIsActive = false;
    // Progressive symbols landed in the tumble in play.
    int tumbleProgressives = 0;
    // The winner label's pivot, made by the first pop-up and kept for every later one.
    Maybe<Rotation> WinnerAnchor;

    // Whether INIT_PROGRESSIVES or the test data has run.
    bool HasData() const { return numProgressives > 0 && MinimumBetRequirement.has_value(); }
    // The bet is at or above the minimum; never while no minimum is known.
    bool IsEligible() const { return MinimumBetRequirement && currentBet >= *MinimumBetRequirement; }
    // The meter's value as shown for the current bet.
    Money DisplayValue(int tier) const;

    // Without a bet, the stage's bet.
    HOOK(HandleBetChange, void(std::optional<Money> bet));
    HOOK(UpdateProgressiveValues, void());
    HOOK(CalculateProgressiveFormatSuffix, void());
    HOOK(ProgressiveFormat, std::string(const Money& amount, std::optional<int> tier, std::optional<int> forcedStep));
    HOOK(DrawProgressiveMeters, void(bool active));
    HOOK(DrawProgressiveValues, void(int tier, double x, double y, bool eligible, std::string_view widgetTag));
    HOOK(GetProgressivePosition, Point(int tier));
    HOOK(SetUpDummyProgressiveData, void());

    // Each frame while PROGRESSIVE_ENABLED, from the platform's interface update and render.
    HOOK(UpdateProgressives, void());
    HOOK(DrawProgressives, void());
    HOOK(DrawNotificationShadow, void());
    HOOK(DrawProgressiveBacking, void(bool active));
    HOOK(DrawBetChange, void(bool eligible));
    HOOK(DrawEligibilityPopup, void());
    HOOK(DrawEligibilityPopupPhoneIntro, void());
    HOOK(DrawBlankProgressive, void(bool active));
    // A win text scrolls through the tier's meter: the player's own until cancelled, another player's for a while.
    HOOK(TriggerScrollingText, void(int tier, bool otherPlayerWin, std::optional<std::string_view> otherPlayerName));
    HOOK(OnScrollingTextUpdate, void(std::string_view name, int tier, bool otherPlayerWin, std::optional<std::string_view> otherPlayerName));
    HOOK(OnScrollingTextEnd, void(std::string_view name, int tier, bool otherPlayerWin));
    HOOK(GetScrollingTextCycleDuration, double());
    HOOK(GetScrollingTextTotalDuration, double());

    // The host's callbacks (host/Entry.h calls them); feature layers for integrated jackpots replace some.
    HOOK(INIT_PROGRESSIVES, void(const host::ProgressiveSetup& setup));
    HOOK(UPDATE_PROGRESSIVES, void(const host::ProgressiveUpdate& update, bool isSpinResponse));
    HOOK(PROGRESSIVE_SET_QUILLON_BOUNDS, void());
    HOOK(PROGRESSIVE_BET_OPTION_SCROLL_UPDATE, void(int index));

    // The spin handlers and drawing wrappers are installed by the first INIT_PROGRESSIVES only.
    bool installed = false;

    // The award presentation.
    HOOK(HandleProgressiveSpinSetup, void());
    HOOK(HandleProgressiveTumbleSetup, void());
    HOOK(ProgressiveOnTumbleDone, void(int reel, int segment));
    HOOK(ProgressiveRollupStart, void(const Money& targetValue));
    HOOK(ProgressiveRollupUpdate, void());
    HOOK(ProgressiveRollupSlam, void(bool userInitiated));
};

// The pop-up's rectangles, kept on MainUtility.
struct ProgressiveAreas {
    Area ProgressiveCelebrationClose, ProgressivePopup, ProgressiveShare;
};

// `ShadowStates["Progressive"]`: after the main stage's spin state, in the first act only, it shows the landed progressive
// symbols, presents a jackpot (bell, pop-up with roll-up, or the bridge's pop-up), cross-fades the symbols back into those
// that really landed, and only then lets the award handling run. Times are clock readings.
struct ProgressiveState : Kind<ProgressiveState, InsertedState> {
    using Kind::Kind;

    HOOK(Fade, std::string());
    HOOK(WinPresentationUpdate, void());
    HOOK(WinPresentationRender, void());
    HOOK(ValidateSpinningPosition, bool(int reel, int position));

    double WaitTimer = 0;
    Maybe<double> FadeTimer;
    // Progress of the cross-fade, from 0 to 1.
    double alpha = 0;
    // -1 while the roll-up has not ended; 0 closes at once.
    double RollupWaitTimer = -1;
    double BellTimer = 0;
    bool BellTermPlayed = false;
    double BellTermLength = 0;
    Money ProgressiveWin;
    bool PostWinFade = false, PopupClose = false;
    // Seconds the pop-up stays after the roll-up.
    double CloseTimer = 6;
    double PresentationFadeTimer = 0;
    bool progressiveShared = false;
};

// The tiers, id map, minimum bet and climb of INIT_PROGRESSIVES: tiers with types are sorted from "STANDARD" to "GRAND".
void SetUpProgressiveTiers(ProgressiveHelper& self, const host::ProgressiveSetup& setup);

// Whole units with the thousands suffix ("K", "M", "B") of `forcedStep`, else of the fewest steps that fit the tier's meter.
std::string SuffixedUnits(ProgressiveHelper& self, Money units, std::optional<int> tier, std::optional<int> forcedStep);
// The phone's bet widget is up.
bool BetWidgetUp(const Game& game);

}  // namespace rw
