#pragma once

#include <optional>
#include <string>

#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "core/Money.h"

// Family QIM125: free games with a collection meter, and a four-pick credit and multiplier bonus after the free games whose
// last act carries a pick list. Game layers replace the pick states and "FeatureMathscreen" by name.
namespace rw::QIM125 {

// The family's keys of the screen settings: the pick board, its texts, the feature math screen and the collection banner.
struct PickSettings : Extension<Settings> {
    struct Choices {
        // Top-left corners, in board order.
        List<Point> positions;
        double width = 0, height = 0, scaleX = 0, scaleY = 0;
        // Seconds from a pick to its face being shown.
        double revealTime = 0;
        Point textOffset, revealOffset;
    } choices;
    struct Collection {
        Point banner;
        List<Point> collectedPosition;
        Point flyOffset, collectedScale, collectedOffset;
    } collection;
    Point FGMeter, FGlastFG, FGCreditsWon, PBFGCredits;
    Point PBPicksRemaining, PBMultiplier, PBCreditsWon;
    struct MultiplierSign {
        double x = 0, y = 0;
        double flyTime = 0;
        Point animationOffset;
    } PBMultiplierSign;
    Point PBTranFGWin, PBTranFeatureWin, PBTranMultiplier, PBTranTotalWin;
};
PickSettings& PickSettingsOf(Game& game);

// What the family adds to the bonus stage record.
struct CollectToPickStage : Extension<StageUtility> {
    // The bonus win meter as the pick starts.
    Money freeSpinsWin;
    // The win of the act's pick award: the first award without cells.
    Money pickWin;
    // From the start of the intro until the reveal hands over to the math screen.
    bool inPick = false;
    // Five slots, each "down" or "collected".
    List<std::string> collectionStates;
    bool allCollected = false;
    // What the pick has put on the bonus credits and win meter so far; the reveal settles both on pickWin.
    Money pickCredited;

    HOOK(ResetCollection, void());
};
CollectToPickStage& CollectToPickOf(Game& game);

// One place on the board.
struct PickChoice {
    Point position;
    // The touch area's size, the same for every choice.
    Size dimensions;
    // "Credit" or "Multiplier", and a value of 0 or more; absent until the choice is picked or filled in.
    struct Data {
        std::string szType;
        double fValue = 0;
    };
    Maybe<Data> data;
    std::string revealingState = "before";
    double revealStartTimer = 0;
    bool picked = false, revealed = false, multiplierCollected = false;
};

// `Pick`: the running pick, made afresh at every pick start and read by the math screen after it.
struct PickRecord {
    double introSwapTimer = 0;
    // -1 while no multiplier has been revealed.
    double multiplierFlyTimer = -1;
    double allRevealedTimer = 0;
    Money thisWin;
    bool revealMovieDrawing = false;
    double totalMultiplier = 1;
    Money totalWin;
    double recentMultiplier = 1;
    int numPicksRemaining = 4;
    // The picks are done and the board completed: the fill-in and the multiplier win have run.
    bool completed = false;
    // The options not yet shown.
    List<double> optionsList;
    List<PickChoice> choices;
};
// The running pick; an Error before the first.
PickRecord& PickOf(Game& game);
// Where the pick record lives: `game.Ext<PickGlobals>()`.
struct PickGlobals : Extension<Game> {
    Maybe<PickRecord> Pick;
};

// "pickIntro" of BonusStates.
struct PickIntro : Kind<PickIntro, State> {
    using Kind::Kind;
    HOOK(InitPick, void());
    HOOK(InitChoiceArray, void());
};

// How the board is drawn; a game on the family may draw it otherwise.
struct BoardLook {
    // Layers above the layout's Background layer at which the board's background lies.
    int backgroundLift = 0;
    // The faces' sprites and the reveal and multiplier movies grow with the scaled build (GetCrossbridgeScale).
    bool scaledBuild = true;
    // A multiplier's face reads "x3" rather than "3".
    bool multiplierSign = true;
};

// "pickLoop" of BonusStates; the other pick states draw with its members. Choices count from 1.
struct PickLoop : Kind<PickLoop, State> {
    using Kind::Kind;
    HOOK(FillInChoices, void());
    HOOK(InitRevealAward, void(int choice));
    HOOK(DrawChoices, void(bool reveal));
    HOOK(DrawMultiplier, void());
    HOOK(DrawCreditsWon, void());
    HOOK(DrawReveal, void(int choice));
    HOOK(DrawMultiplierFly, void(int choice));
    // Ends the running roll-up, for a pick or at the multiplier roll-up's time limit.
    HOOK(SlamRollup, void());
    // Plays "PickUnderscore" again where it has stopped, in the loop and the roll-up; a game whose pick music loops clears it.
    HOOK(KeepMusic, void());
    BoardLook look;
};
PickLoop& PickLoopOf(Game& game);

// The seconds of the intro under which the free games stay drawn.
inline constexpr double PickIntroOverlap = 1.5;
// The intro's start that every pick shares: the free games' win kept, the pick running, the intro's sound and movie from their
// start, and a fresh record and board.
void BeginPick(PickIntro& intro);
// One frame of the intro's picture: the free games under it for the overlap, then the movie alone; true once it is done.
bool DrawIntro(PickIntro& intro);
// The texts of the held board: picks remaining, the multiplier and the host's pick win.
void DrawRevealTexts(Game& game);
// As the board is left: the bonus meters take what the pick paid short of, or beyond, the host's pick win.
void SettleOnPickWin(Game& game);
// The collection display: the all-collected movies on the banner layer once every slot is filled, else each collected slot's
// looping movie on the slot layer.
void DrawCollectionDisplay(Game& game, int bannerLayer, int slotLayer);

// The bet that the pick's credit values multiply.
Money PickBet(Game& game);
// A face's text: "x" and the value for a multiplier (bare without the sign), the short money text of value x bet for credits.
std::string FaceText(Game& game, const PickChoice::Data& data, bool multiplierSign);
// The picks-remaining text, where both pick screens draw it.
void DrawPicksRemaining(Game& game, int layer);
// The first award of the act without involved cells, or none.
const host::Award* FirstAwardWithoutCells(const host::Act& act);

// The feature math screen's money text: the short text when concise, else the tournament's or the common money text.
struct CollectToPickTexts : Extension<Game> {
    GAME_HOOK(FormatFunc, std::string(const Money& value, bool concise));
};
CollectToPickTexts& CollectToPickTextsOf(Game& game);
std::string MoneyText(Game& game, const Money& value);

// The five-slot collection banner, drawn with the free games' banners where a layer gives it a body: the family on the
// development platform, unless an earlier layer has given one for every platform.
struct CollectionBanner : Extension<BannerManager> {
    HOOK(DrawCollectionBanner, void());
};

}  // namespace rw::QIM125
