#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

struct QIM039 : LayerGame {
    explicit QIM039(bool tablet = false) : game(BootWithScenes(tablet)) {}
    Game& game;

    Game& BootWithScenes(bool tablet) {
        if (tablet) testHost.platform = "TABLET", testHost.subDirectory = "Mobile";
        testHost.SetScene({{"SYMBOL_ANIMATION/OFFSET_X", "-16"},
                           {"SYMBOL_ANIMATION/OFFSET_Y", "-28"},
                           {"SYMBOL_ANIMATION/SCALE_X", "1.25"},
                           {"SYMBOL_ANIMATION/SCALE_Y", "1.5"},
                           {"DIVIDER/HEIGHT", "6"}});
        testHost.slot.movies = {"B1", "TransitionIntro", "TransitionLoop", "TransitionOutro"};
        testHost.slot.fonts.insert("SpinsAwarded");
        testHost.slot.movieFrames = 5;
        return Boot({{"families/QIM039"}});
    }
};

struct QIM039Test : testing::Test, QIM039 {};

TEST_F(QIM039Test, TheSettingsAreTheSharedTemplatesWithTheFamilysPanel) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(settings.symbolAnimationOffset, (Point{-16, -28}));
    EXPECT_EQ(settings.symbolAnimationScale, (Point{1.25, 1.5}));
    EXPECT_TRUE(settings.animationsLayout);
    EXPECT_FALSE(settings.animationsShouldScale);
    EXPECT_EQ(std::pair(settings.horizontalAnimationScale, settings.verticalAnimationScale), std::pair(1.0, 1.0)) << "the layout scales";
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_EQ(settings.banner->y, 34);
    EXPECT_EQ(settings.betMeter->x, 629);
    EXPECT_EQ(settings.Keys.Number("leftGauge.level3.y"), 433);
    EXPECT_FALSE(settings.doubleUpButton);
    EXPECT_FALSE(game.BannerManager->MainBanners[5].enabled) << "VorpelBanner starts off";
}

TEST_F(QIM039Test, TheWinBannersCountIsDrawnInTheWinningSymbolsFont) {
    for (const int symbol : {3, 6}) {
        host::Award award;
        award.type = symbol;
        award.involved = {{0, 0}, {1, 0}, {2, 0}};
        game.MainStates.winCycle->CycleWinBanner(&award);
        EXPECT_EQ(game.BannerManager->BannerFont, game.MainStage->GetSymbolName(symbol) + "BannerWin") << "listed or not: " << symbol;
    }
}

// A host whose first level plays 5 of its 20 lines: the bonus bets the bet per line on those 5.
TEST_F(QIM039Test, TheFreeSpinsBetTheLinesOfTheFirstBetLevel) {
    testHost.bet = 700;
    game.Stage = game.BonusStage;
    game.BonusStage->GetLinesInBetLevel = [](GameStage&, int level) { return level == 0 ? 5 : 20; };
    game.BonusStage->GetActivePaylines = [](GameStage&) { return 20; };
    StageUtility& bonus = *game.BonusUtility;
    EXPECT_EQ(bonus.GetNumberOfLines(), 5);
    EXPECT_EQ(bonus.GetBet(), Money(175));
    game.Stage = game.MainStage;
    EXPECT_EQ(game.MainUtility->GetBet(), Money(700)) << "the main stage bets as it did";
}

TEST(QIM039Tablet, TheBonusMeterPanelShowsTheBetOfTheFirstBetLevel) {
    QIM039 tablet(true);
    Game& game = tablet.game;
    tablet.testHost.bet = 700;
    game.Stage = game.BonusStage;
    game.BonusStage->GetLinesInBetLevel = [](GameStage&, int level) { return level == 0 ? 5 : 20; };
    game.BonusStage->GetActivePaylines = [](GameStage&) { return 20; };
    EXPECT_EQ(game.Platform->UI->Ext<MobileUI>().GetPanelValues().bet, MobileMoney(game, Money(175)));
}

// Its first movie is shorter than the swap time of 1 s: the stages swap as it ends, and the loop and outro play over the bonus.
TEST_F(QIM039Test, TheIntroKeepsTheAwardedSpinsAndShowsThemInItsLoop) {
    StartIntro(12);
    RunUntil(0.3);
    EXPECT_EQ(game.NEXT_STAGE_SPINS, 12);
    EXPECT_TRUE(testHost.log.Starting("SwapStages").empty());
    RunUntil(0.8);
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1u);
    RunUntil(1.2);
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::StartsWith("Slot.DrawString SpinsAwarded \"12\"")));
    RunUntil(2.5);
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1u);
    EXPECT_EQ(game.CurrentMainState->Name, "freeSpinMeterRollup");
}

// A first movie of 3 s: the stages swap at 1 s, under it.
TEST_F(QIM039Test, ALongIntroMovieSwapsTheStagesAtOneSecond) {
    testHost.slot.movieFrames = 30;
    StartIntro(12);
    RunUntil(0.8);
    EXPECT_TRUE(testHost.log.Starting("SwapStages").empty());
    RunUntil(1.3);
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1u);
}

// Three movies of half a second: the stages swap in the frame in which the loop with the total ends, before the outro.
TEST_F(QIM039Test, TheMathScreenSwapsTheStagesAsItsLoopEnds) {
    testHost.slot.movies.insert({"MathscreenIntro", "MathscreenLoop", "MathscreenOutro"});
    testHost.slot.fonts.insert("TotalBonusWin");
    game.GameResults["Bonus"].acts.push_back({.win = 5000});
    game.Stage = game.BonusStage;
    game.CurrentBonusState = game.TransitionStates.Find("Mathscreen");
    RunUntil(0.8);
    EXPECT_TRUE(testHost.log.Starting("SwapStages").empty());
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::StartsWith("Slot.DrawString TotalBonusWin")));
    RunUntil(1.3);
    const std::vector<std::string>& lines = testHost.log.lines;
    const auto swap = std::ranges::find(lines, "SwapStages");
    ASSERT_NE(swap, lines.end());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SwapStages"), 1);
    EXPECT_EQ(std::find_if(swap, lines.end(), [](const std::string& line) { return line.starts_with("Slot.DrawMovie MathscreenLoop"); }),
              lines.end());
    EXPECT_NE(std::find_if(swap, lines.end(), [](const std::string& line) { return line.starts_with("Slot.DrawMovie MathscreenOutro"); }),
              lines.end());
}

// The pop-up shows for 3 s and asks for no swap of the bonus into itself; as it ends the host applies what the act
// triggers, and the act's lead is spent.
TEST_F(QIM039Test, TheRetriggerShowsForThreeSecondsAndSwapsNoStage) {
    testHost.slot.sprites.insert("RetriggerPopup");
    game.GameResults["Bonus"].acts.push_back({.nextStageKey = "Bonus", .nextStageSpins = 10});
    game.BonusUtility->CurrentAct = 1;
    game.Stage = game.BonusStage;
    game.CurrentBonusState = game.TransitionStates.Find("Retrigger");
    RunUntil(2.8);
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::StartsWith("Slot.DrawSprite RetriggerPopup")));
    EXPECT_TRUE(game.TransitionPlaying);
    EXPECT_TRUE(testHost.log.Starting("ProcessTransitionTriggers").empty());
    RunUntil(3.3);
    EXPECT_FALSE(game.TransitionPlaying);
    EXPECT_TRUE(testHost.log.Starting("SwapStages").empty());
    EXPECT_EQ(testHost.log.Starting("ProcessTransitionTriggers").size(), 1u);
    EXPECT_FALSE(game.GameResults["Bonus"].acts[1].nextStageKey);
}

// A retrigger in play: ten free spins retriggered by ten. No stage swaps; the host counts the ten more as the pop-up ends, so
// the meter counts up to twenty and the free spins go on from the idle, the retriggering spin's win cycle not resumed. All
// twenty are played and the credits meet the wallet.
TEST(QIM039Play, ARetriggerSwapsNoStageAndAllItsSpinsArePlayedFromTheIdle) {
    Play play(PackConfig("family-QIM039"));
    play.Round("retrigger");
    const std::vector<std::string> states = From(play.States(), "Bonus:Branch");
    ASSERT_GE(states.size(), 4u);
    EXPECT_EQ(std::vector(states.begin() + 2, states.begin() + 4), (std::vector<std::string>{"Bonus:freeSpinMeterRollup", "Bonus:idle"}));
    EXPECT_EQ(play.Lines({"swap Bonus Bonus"}).size(), 0u);
    EXPECT_EQ(std::ranges::count(play.States(), std::string("Bonus:spin")), 20);
    EXPECT_EQ(play.game().BonusUtility->totalFreeSpinsMeter, 20);
    EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
}

// The last free spin retriggers at the cap, which awards none: the pop-up plays, and the bonus then goes back to the main
// stage rather than into itself, since the act no longer leads where the triggers that the pop-up applied led.
TEST(QIM039Play, ARetriggerOfNoSpinsOnTheLastFreeSpinStillEndsTheBonus) {
    Play play(PackConfig("family-QIM039", R"(
[maths.Bonus]
spin_cap = 10
retrigger_at_cap = true

[gaffes.last-retrigger]
stops = [9, 9, 9, 6, 6]
bonus = [[3, 3, 3, 3, 3], [3, 3, 3, 3, 3], [3, 3, 3, 3, 3], [3, 3, 3, 3, 3], [3, 3, 3, 3, 3], [3, 3, 3, 3, 3], [3, 3, 3, 3, 3],
         [3, 3, 3, 3, 3], [3, 3, 3, 3, 3], [9, 9, 9, 6, 6]]
)"));
    play.Round("last-retrigger");
    EXPECT_EQ(std::ranges::count(play.States(), std::string("Bonus:Branch")), 1);
    EXPECT_EQ(std::ranges::count(play.States(), std::string("Bonus:spin")), 10);
    EXPECT_EQ(play.Lines({"swap Bonus Bonus"}).size(), 0u);
    EXPECT_EQ(play.Lines({"swap Bonus Main"}).size(), 1u);
    EXPECT_FALSE(play.game().InBonus());
    EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
}

}  // namespace
}  // namespace rw::test
