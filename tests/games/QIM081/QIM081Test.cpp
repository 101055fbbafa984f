#include <gmock/gmock.h>

#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// A small win would end the term offset early and a celebration would count at its speed: each lasts as long as its sound.
TEST(QIM081, EveryRollUpLastsAsLongAsItsSound) {
    for (const std::string_view gaffe : {"small-win", "big-win"}) {
        // Term sounds of another length than the roll-up sounds.
        Play play(PackConfig("game-QIM081", "[assets.sounds]\nRollupTerm1 = 7\nRollupTerm2 = 7\nRollupTerm3 = 7\nRollupTerm4 = 7\n"));
        play.Start(gaffe);
        ASSERT_TRUE(play.Until("Main:winCycle")) << gaffe;
        RollupPlayer& rollup = *play.game().RollupPlayer;
        for (int frame = 0; frame < 100 && !rollup.IsRollingUp(); ++frame) play.session.Step();
        EXPECT_EQ(rollup.celebration, gaffe == "big-win");
        const double sound = play.game().Stage->GetSoundDuration(rollup.rollupName);
        ASSERT_GT(sound, 0) << gaffe;
        ASSERT_NE(play.game().Stage->GetSoundDuration(rollup.rollupTermName), sound) << gaffe;
        EXPECT_DOUBLE_EQ(rollup.targetTime - rollup.startTime, sound) << gaffe;
    }
}

// The speed table and the celebration's cap and speed play no part: a layout without them still rolls up by the sound.
TEST(QIM081, ARollUpReadsNoSpeedOrCelebrationSettings) {
    Play play(PackConfig("game-QIM081"));
    ASSERT_TRUE(play.Until("Main:idle"));
    Game& game = play.game();
    game.LYT.Erase("ROLLUP.CELEBRATION");
    game.LYT.Erase("ROLLUP.SPEED");
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Start(Money(1000000), Money(100), std::nullopt);
    ASSERT_TRUE(rollup.celebration);
    EXPECT_DOUBLE_EQ(rollup.targetTime - rollup.startTime, game.Stage->GetSoundDuration(rollup.rollupName));
}

// Nothing won: no roll-up sound and no end time.
TEST(QIM081, ANothingWinStartsNoRollUp) {
    Play play(PackConfig("game-QIM081"));
    ASSERT_TRUE(play.Until("Main:idle"));
    RollupPlayer& rollup = *play.game().RollupPlayer;
    rollup.targetTime = 0;
    play.trace.clear();
    rollup.Start(Money(0), Money(100), std::nullopt);
    EXPECT_EQ(rollup.targetTime, 0);
    EXPECT_THAT(play.Lines({"PlaySound \"Rollup"}), testing::IsEmpty());
}

}  // namespace
}  // namespace rw::test
