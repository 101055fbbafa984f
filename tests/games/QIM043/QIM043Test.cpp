/*
 * Runs game-QIM043 and checks its intro, the timing and movie of its win cycles, and the absence
 * of banners in the bonus.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

TEST(QIM043, TheIntroPlaysItsMovieAndSoundWithoutTheAwardedSpins) {
    Play play(PackConfig("game-QIM043"));
    const TransitionState& intro = *play.game().TransitionStates.Slot<TransitionState>("TransitionIntro");
    EXPECT_EQ(intro.Components.size(), 2);
    play.Start("fifteen");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    // This must find a line, or the empty result expected next would prove nothing about the text.
    EXPECT_FALSE(play.Lines({"movie \"TransitionIntro\""}).empty());
    EXPECT_TRUE(play.Lines({"string \"SpinsAwarded\""}).empty());
}

TEST(QIM043, BothWinCyclesShowEachAwardForTwoSecondsWithFireworks) {
    Play play(PackConfig("game-QIM043"), "TABLET/VRX");
    Game& game = play.game();
    // The &* turns each state's holder into a plain pointer, so one loop covers both stages.
    for (const WinCycle* winCycle : {&*game.MainStates.winCycle, &*game.BonusStates.winCycle}) {
        EXPECT_EQ(winCycle->CycleLength, 2.0);
        EXPECT_EQ(winCycle->CelebrationMovie, "MobileCelebration_Fireworks");
    }
}

TEST(QIM043, TheBonusStageShowsNoBanner) {
    Play play(PackConfig("game-QIM043"));
    play.Round("fifteen", 3000);
    EXPECT_TRUE(play.game().BannerManager->BonusBanners.empty());
    // The closing quote limits the match to names that end in Banner; a sprite named "Banner01"
    // would pass.
    for (const std::string& line : play.Lines({"draw Bonus.sprite \""})) EXPECT_THAT(line, testing::Not(testing::HasSubstr("Banner\"")));
}

}  // namespace
}  // namespace rw::test
