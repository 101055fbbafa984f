#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM058/QIM058.h"
#include "tests/features/TUMBLING/Play.h"
#include "tests/games/QIM058/CentredReelsScene.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(QIM195Settings, TheFourByFiveScreenCentresItsReelsOnAFlooredStepWithMoviesAtScaleOne) {
    Play play(PackConfig("game-QIM195", CentredReelsScene));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_THAT(Rows(settings, 3), ElementsAre(60, 196, 332, 468, 604));
    EXPECT_THAT(Rows(settings, 1), ElementsAre(196.4, 332.4, 468.4));
    EXPECT_THAT(Rows(settings, 2), ElementsAre(128.2, 264.2, 400.2, 536.2));
    EXPECT_DOUBLE_EQ(settings.verticalSymbolScale, 136.4 / 128);
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, 1);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 1);
    EXPECT_THAT(std::vector<double>(settings.dividerY.begin(), settings.dividerY.end()), ElementsAre(60, 196, 332, 468, 604));
    EXPECT_EQ(settings.transitionOffset.y, -80);
    EXPECT_EQ(settings.denomButton->x, 1304);
}

TEST(QIM195Paytable, ShowsSevenPagesWhateverTheLayoutSays) {
    Play play(PackConfig("game-QIM195"));
    EXPECT_EQ(play.game().PAYTABLE_IMAGES, 7);
}

// The meter before the retrigger and the spins it adds: only a sum of exactly 240 is near the cap; one that passes it takes
// the picture of its spins.
TEST(QIM195Retrigger, ChoosesThePopUpByHowTheSpinsMeetTheCap) {
    Play play(PackConfig("game-QIM195"));
    Game& game = play.game();
    const struct {
        int added, meter, branch;
    } cases[] = {{8, 80, 1},  {16, 80, 2},  {12, 80, 2},   {4, 80, 4},  {8, 232, 3}, {40, 200, 3},
                 {4, 236, 3}, {16, 232, 2}, {120, 128, 2}, {0, 240, 4}, {8, 240, 1}};
    for (const auto& c : cases) {
        game.Ext<EightSpins>().retriggered = c.added;
        game.BonusUtility->totalFreeSpinsMeter = c.meter;
        EXPECT_EQ(game.Transition->GetRetriggerBranch(), c.branch) << c.added << " on " << c.meter;
    }
}

// What the pop-ups write and play, as the free games run: the several-pack picture's eight, two and sixteen; a retrigger
// that makes the cap exactly, its spins; and one that passes it, the several-pack picture again.
TEST(QIM195Retrigger, ThePopUpsWriteTheirCountsAndPlayTheirOwnSounds) {
    Play packs(PackConfig("game-QIM195"));
    packs.Round("retrigger-units", 3000);
    EXPECT_THAT(packs.Lines({"\"Retrigger1_Free_Spins\" \"8\""}), testing::Not(IsEmpty()));
    EXPECT_THAT(packs.Lines({"\"Retrigger1_Initial_Combo\" \"2\""}), testing::Not(IsEmpty()));
    EXPECT_THAT(packs.Lines({"\"Retrigger1_Total_Spins\" \"16\""}), testing::Not(IsEmpty()));
    EXPECT_THAT(packs.Lines({"PlaySound \"RetriggerAddWaysSpins\""}), testing::SizeIs(1));

    Play atCap(PackConfig("game-QIM195"));
    atCap.Round("limit-reached", 5000);
    EXPECT_THAT(atCap.Lines({"\"Popup3And4LimitNumbers\" \"120\""}), testing::Not(IsEmpty()));
    EXPECT_THAT(atCap.Lines({"PlaySound \"RetriggerSpinsWithCap\""}), testing::SizeIs(1));

    Play pastCap(PackConfig("game-QIM195"));
    pastCap.Round("past-cap", 5000);
    EXPECT_THAT(pastCap.Lines({"\"Popup3And4LimitNumbers\""}), IsEmpty());
    EXPECT_THAT(pastCap.Lines({"PlaySound \"RetriggerAddWaysSpins\""}), testing::SizeIs(2));
    EXPECT_THAT(pastCap.Lines({"\"Retrigger1_Total_Spins\" \"120\""}), testing::Not(IsEmpty()));
}

// The way back from the free games silences the stage as it begins, whichever transition the win chooses.
TEST(QIM195Outro, SilencesTheStageAsItBegins) {
    Play play(PackConfig("game-QIM195"));
    play.Round("sixteen");
    int outro = play.FrameOf("movie \"BonusToMathscreen\"");
    if (outro < 0) outro = play.FrameOf("movie \"BonusComplete\"");
    ASSERT_GE(outro, 0);
    const std::vector<std::string> stops = play.Lines({"Bonus.StopAllSounds"});
    EXPECT_EQ(std::ranges::count_if(stops, [outro](const std::string& line) { return std::stoi(line) == outro; }), 1);
}

TEST(QIM195Intro, SummarisesTheAwardInPacksOfEightSilencesTheStageAndSwapsAtASecondAndAHalf) {
    Play play(PackConfig("game-QIM195"));
    play.Round("sixteen", 1500);
    for (const char* text :
         {"\"FreeSpin\" \"8\"", "\"InitialCombinationX\" \"X\"", "\"InitialCombination\" \"2\"", "\"TotalFreeSpins\" \"16\""})
        EXPECT_THAT(play.Lines({text}), testing::Not(IsEmpty())) << text;
    const int intro = play.FrameOf("movie \"SummaryScreen\"");
    ASSERT_GE(intro, 0);
    EXPECT_EQ(play.FrameOf("Main.StopAllSounds"), intro);
    // The stages swap 1.5 s in: 90 frames at 60 a second, on the frame that passes it.
    EXPECT_NEAR(play.FrameOf("swap Main Bonus") - intro, 90, 1);
}

// Scatters on reels 1 to 4 send the last reel on at the anticipation's speed; two scatters do not.
TEST(QIM195Anticipation, TheLastReelRunsOnOnceEveryReelBeforeItShowsAScatter) {
    Play four(PackConfig("game-QIM195"));
    four.Round("sixteen", 1000);
    EXPECT_THAT(four.Lines({"console *****Aniticipation triggered on reel 4"}), testing::SizeIs(1));
    EXPECT_THAT(four.Lines({"PlaySound \"Anticipation\""}), testing::SizeIs(1));

    Play two(PackConfig("game-QIM195"));
    two.Round("anticipation", 1000);
    EXPECT_THAT(two.Lines({"event AnticipationTriggered"}), IsEmpty());
    EXPECT_THAT(two.Lines({"PlaySound \"Anticipation"}), IsEmpty());
}

}  // namespace
}  // namespace rw::test
