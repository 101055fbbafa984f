#pragma once

#include <optional>
#include <string>

#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "core/List.h"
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
    std::optional<Data> data;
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
    std::optional<PickRecord> Pick;
};

// "pickIntro" of BonusStates.
struct PickIntro : Kind<PickIntro, State> {
    using Kind::Kind;
    HOOK(InitPick, void());
    HOOK(InitChoiceArray, void());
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
};
PickLoop& PickLoopOf(Game& game);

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

// The prototype's five-slot collection banner.
struct CollectionBanner : Extension<BannerManager> {
    HOOK(DrawCollectionBanner, void());
};

}  // namespace rw::QIM125
