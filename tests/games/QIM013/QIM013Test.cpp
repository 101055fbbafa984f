#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::HasSubstr;

double TimeOf(const std::string& line) {
    return std::stod(line.substr(line.find(' ') + 1));
}

// The intro and the outro show the spins that the main stage's first act won; the loop between them shows seven.
TEST(QIM013Transitions, TheIntroShowsTheSpinsWonAndItsLoopSeven) {
    Play play(PackConfig("game-QIM013"));
    play.Start("retrigger-limit");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    EXPECT_FALSE(play.Lines({"string \"TranIntroFont\" \"98\""}).empty());
    EXPECT_FALSE(play.Lines({"string \"TranIntroFont\" \"7\""}).empty());
    const int loop = play.FrameOf("movie \"TransitionLoop\""), outro = play.FrameOf("movie \"TransitionOutro\"");
    ASSERT_GT(loop, 0);
    ASSERT_GT(outro, loop);
    for (const std::string& line : play.Lines({"string \"TranIntroFont\""})) {
        const int frame = std::stoi(line);
        const bool inLoop = frame >= loop && frame < outro;
        EXPECT_THAT(line, HasSubstr(inLoop ? "\"7\"" : "\"98\"")) << line;
    }
    // The loop's sound of half a second starts again under its movie of one.
    EXPECT_GE(play.Lines({"PlaySound \"FGAwardedLoop\""}).size(), 2u);
}

// The pop-up is chosen from the meter as it stood before the retrigger's spins: seven games below 98, the meter from then on.
TEST(QIM013Transitions, TheRetriggerPopUpShowsSevenBelowNinetyEightAndTheMeterFromThenOn) {
    Play play(PackConfig("game-QIM013"));
    Game& game = play.game();
    Transition& t = *game.Transition;
    for (const auto& [meter, branch] : {std::pair{0, 1}, {97, 1}, {98, 2}, {140, 2}}) {
        game.BonusUtility->totalFreeSpinsMeter = meter;
        EXPECT_EQ(t.GetRetriggerBranch(), branch) << meter;
    }
    EXPECT_EQ(t.RetriggerComponents.size(), 2u);
    EXPECT_TRUE(t.RetriggerComponents.contains("RetriggerMessage1"));
    EXPECT_TRUE(t.RetriggerComponents.contains("RetriggerMessage2"));

    play.Settle("retrigger-limit", 400000);
    EXPECT_FALSE(play.Lines({"string \"PopUpSmall\" \"98\""}).empty());
    EXPECT_FALSE(play.Lines({"RetriggerMessagePrompt02"}).empty());
    EXPECT_TRUE(play.Lines({"RetriggerMessagePrompt01"}).empty());
}

TEST(QIM013Transitions, ARetriggerBelowTheLimitShowsSevenForTheLayoutsPopUpTime) {
    Play play(PackConfig("game-QIM013"));
    play.Settle("retrigger", 200000);
    const std::vector<std::string> popUps = play.Lines({"RetriggerMessagePrompt01"});
    ASSERT_FALSE(popUps.empty());
    EXPECT_NEAR(TimeOf(popUps.back()) - TimeOf(popUps.front()), 2.5, 0.05);
    EXPECT_FALSE(play.Lines({"string \"PopUpLarge\" \"7\""}).empty());
}

// The math screen's loop plays three times over the total before its outro; a bonus that won no more than the bet ends on
// the still screen, which swaps the stages at 1.5 s.
TEST(QIM013Transitions, TheMathScreenLoopsThreeTimesAndABonusWithinTheBetEndsOnTheStillScreen) {
    {
        Play play(PackConfig("game-QIM013"));
        play.Settle("math-screen", 200000);
        const std::vector<std::string> loop = play.Lines({"movie \"BonusToMathscreenLoop\""});
        ASSERT_FALSE(loop.empty());
        const double outro = TimeOf(play.Lines({"movie \"BonusToMathscreenOutro\""}).front());
        EXPECT_NEAR(outro - TimeOf(loop.front()), 3, 0.1);
        EXPECT_FALSE(play.Lines({"string \"TotalBonusWin\""}).empty());
        EXPECT_TRUE(play.Lines({"\"BonusComplete\""}).empty());
    }
    Play play(PackConfig("game-QIM013"));
    play.Settle("bonus-complete", 200000);
    const std::vector<std::string> still = play.Lines({"movie \"BonusComplete\""});
    ASSERT_FALSE(still.empty());
    EXPECT_FALSE(play.Lines({"\"TransitionUnderlay\""}).empty());
    EXPECT_TRUE(play.Lines({"BonusToMathscreen"}).empty());
    double swapped = -1;
    for (const std::string& line : play.Lines({"state Main:"}))
        if (TimeOf(line) > TimeOf(still.front())) {
            swapped = TimeOf(line) - TimeOf(still.front());
            break;
        }
    EXPECT_NEAR(swapped, 1.5, 0.05);
}

TEST(QIM013Presentation, FourPayTablePagesTheLogoAndTheRuleAlternateAndTheFreeSpinsShowNoBanner) {
    Play play(PackConfig("game-QIM013"), "TABLET/VRX");
    Game& game = play.game();
    EXPECT_EQ(game.PAYTABLE_IMAGES, 4);
    const BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(banners.MainBanners, (BannerList{{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}}));
    EXPECT_TRUE(banners.BonusBanners.empty());
    EXPECT_EQ(game.MainStates.winCycle->CelebrationMovie, "MobileCelebration_Fireworks");
    EXPECT_EQ(game.BonusStates.winCycle->CelebrationMovie, "MobileCelebration_Fireworks");
}

// A fractional strip start and symbol height still give whole-pixel rows, each cell as high as the step to the next, and
// the bonus start whenever the bonus stage is computed.
TEST(QIM013Settings, RowsLandOnWholePixelsAndTheBonusStageHasItsOwnStart) {
    Play play(PackConfig("game-QIM013",
                         "[layout.REELS_TOP_LEFT]\nY = \"85.6\"\nBONUS_X = \"140\"\nBONUS_Y = \"95.2\"\n"
                         "[layout.SYMBOL]\nHEIGHT = \"200.5\"\n"));
    Game& game = play.game();
    Settings& settings = *game.Settings_Definition;
    settings.CalculateSettings(SegmentCounts(game, "Main"), std::nullopt);
    const List<CellPoint>& reel = settings.reel[2];
    ASSERT_EQ(reel.size(), 3);
    EXPECT_DOUBLE_EQ(reel[1].y, 85);
    EXPECT_DOUBLE_EQ(reel[2].y, 285);
    EXPECT_DOUBLE_EQ(reel[3].y, 485);
    EXPECT_DOUBLE_EQ(*reel[1].height + *reel[2].height + *reel[3].height, reel[3].y - reel[1].y + 200.5);
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, settings.horizontalSymbolScale);
    EXPECT_DOUBLE_EQ(settings.Keys.Number("verticalWildScale"), 200.5 / 224);
    settings.CalculateSettings(SegmentCounts(game, "Main"), "Bonus");
    EXPECT_DOUBLE_EQ(settings.Cell(1, 1).x, 140);
    EXPECT_DOUBLE_EQ(settings.Cell(1, 2).y, 295);
}

}  // namespace
}  // namespace rw::test
