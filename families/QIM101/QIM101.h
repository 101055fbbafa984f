#pragma once

#include <string>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/Transition/Conditions.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"

// The capture-the-majors family: free games that the host may end with a nine-tier jackpot ladder, wild reels that expand
// in the main stage, and banners that slide in and out.
namespace rw {

// `jackpot` of the game: the ladder, rebuilt whenever its intro starts. Tiers and positions count from 1.
struct Jackpot {
    int numTiers = 9;
    int numOptionsPerTier = 5;
    double collectOption = 0;
    double arrowOption = -1;
    // Prizes of tiers 1 to 9 in bets; the tenth is the top prize, won by an arrow on tier 9.
    List<int> tiers{5, 10, 20, 50, 100, 200, 300, 400, 500, 1000};
    // [tier][position]: the act's options, tier by tier.
    List<List<double>> options;
    // The position touched on each tier, in tier order.
    List<int> pickedList;
    int currentTier = 1;
    bool maxJackpot = false;
    bool pickingDone = false;
    bool rollupDone = false;
    bool backgroundMusic = true;
    // "Collect" or "Pick", chosen at the touch.
    std::string pickSound;
};
Jackpot& JackpotOf(Game& game);

// What the ladder adds to `BonusUtility`: `Ext<JackpotUtility>()`.
struct JackpotUtility : Extension<StageUtility> {
    // From the intro's swap point until the summary swaps back to the main stage.
    bool InJackpot = false;
    // The free-games win before the ladder, and the ladder's prize.
    Money bonusWin, pickWin;

    HOOK(drawCaptain, void(double deltaY));
    HOOK(BlinkOption, void(int tier, double elapsed));
    HOOK(DrawCurrentTierCredits, void(int tier, double elapsed));
    HOOK(DrawJackpotUI, void());
};
JackpotUtility& JackpotUtilityOf(Game& game);
// Whether the ladder is on screen; false in a game without a bonus stage.
bool InJackpot(Game& game);

// `DeriveNextState` of `jackpotRollup`: the ladder's exit, which the touch platforms' bonus overrides install.
Ref<State> RollupExit(State& self, std::string_view name);

// `Ext<LadderIntro>()` of `jackpotIntro`: the condition that becomes the intro's swap condition at each start, the swap
// that puts the ladder on screen.
struct LadderIntro {
    Ref<Condition> SwapCondition;
};

// `Collect` of the bonus states, the ladder's last pick: its own drawing of the character flying off.
struct CollectState : Kind<CollectState, State> {
    using Kind::Kind;
    HOOK(drawCaptain, void());
};

// The way on from a new bet whose act is in: the ladder for a bonus act without stops, which also ends the free games'
// music; else the spin.
std::string LadderOrSpin(Game& game);

// An amount of the summaries: the host's money format in a tournament, else the game's.
std::string TournamentMoney(Game& game, const Money& amount);

// What the expanding wild reels add to a stage utility: `Ext<ExpandingReels>()`.
struct ExpandingReel {
    bool expand = false;
};
struct ExpandingReels : Extension<StageUtility> {
    // One per reel, rebuilt after every spin; empty before the first.
    List<ExpandingReel> reels;
    // The feature's expansion state was admitted for the act: the tall sprite stands.
    bool expandComplete = false;

    // Marks the reels that hold a wild and take part in a win; true when any was marked.
    HOOK(CheckForExpandingWilds, bool(const List<host::Award>& awards));
};
// The current stage's record.
ExpandingReels& ExpandingReelsOf(Game& game);
// Whether the reel (from 1) of the current stage expands for the act.
bool ReelExpands(Game& game, int reel);

// What the family adds to the main win cycle: `Ext<AwardLength>()`. The movie of the award's cells that plays longest, the
// first of equal ones; "" without an award or a movie.
struct AwardLength : Extension<WinCycle> {
    HOOK(GetLongestMovie, std::string(const host::Award* award));
};

// The family's settings: `Ext<QIM101Settings>()` of the settings record.
struct QIM101Settings {
    struct Picks {
        List<double> x, y;
        double touchWidth = 0, touchHeight = 0;
    } picks;
    struct Credits {
        double y = 0, scale = 1, maxScale = 1;
    } pickCredits, jackpotCredits;
    double pickStripOffset = 0, rowHighlightOffset = 0;
    double revealDuration = 0, blinkInterval = 0;
    double captainFloatOffset = 0, flyoffOffset = 0;
    struct WildAnim {
        double x = 0, y = 0, scaleX = 1, scaleY = 1;
    } wildAnim;
    Point expandingWild;
    struct Times {
        double start = 0, stop = 0;
    } jackpotMathscreen;
    // The sliding banners' window, in source pixels for the image size.
    struct SlidingBanner {
        double x = 0, y = 0, scaleX = 1, scaleY = 1, imgHeight = 0, imgWidth = 0;
    };
    Maybe<SlidingBanner> banner;
};
const QIM101Settings& QIM101SettingsOf(Game& game);

// The sliding banners' members of the banner manager: `Ext<SlidingBanners>()`.
struct SlidingBanners {
    double slideTime = 0;
    // How far the static banner is pushed down, in design pixels.
    double offset = 0;
    bool neutralPosition = false;
};

// `game.Ext<LadderFormats>()` on touch builds: the concise format that the family's replaced, which serves when the common
// one is missing.
struct LadderFormats {
    BodyOf<&Game::SOCIAL_CONCISE_FORMAT> SOCIAL_CONCISE_FORMAT;
};

// The family's concise number format for tournament values of the ladder on phones: fractions stay, and a value too long for
// the length is written in thousands with "K", then in millions with "M".
std::string BONUS_JACKPOT_I_HATE_FORMATTING(Game& game, const Amount& number, int maxLength, bool addCommas, bool isMonetary,
                                            bool lengthIncludesSymbols);

}  // namespace rw
