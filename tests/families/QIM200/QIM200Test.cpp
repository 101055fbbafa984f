#include <gmock/gmock.h>

#include "common/Game.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

// Activators land on reels 2 and 4: the one on reel 4 is drawn as "SF2" on the spinning reels and at rest, the one on
// reel 2 as itself.
TEST(QIM200Activator, OnReel4TheActivatorWearsItsOwnArt) {
    Play play(PackConfig("family-QIM200"));
    play.Round("trigger");
    EXPECT_THAT(play.Lines({"sprite \"SF2\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"sprite \"SF\""}), Not(IsEmpty()));
}

// A reel's landing sounds as its bounce-down begins, but the anticipation of the next reel is decided only when that
// bounce-down has ended.
TEST(QIM200Reels, TheNextReelsAnticipationComesAfterTheBounceDown) {
    Play play(PackConfig("family-QIM200"));
    play.Round("anticipation");
    const int landed = play.FrameOf("PlaySound \"ReelStop2\""), anticipation = play.FrameOf("event AnticipationTriggered");
    ASSERT_GE(landed, 0);
    ASSERT_GT(anticipation, landed);
    bool onBounceUp = false;
    for (const std::string& line : play.Lines({"event ReelSpinnerBounceUp"})) onBounceUp = onBounceUp || std::stoi(line) == anticipation;
    EXPECT_TRUE(onBounceUp);
}

// The transition into the free spins silences the main stage as it starts.
TEST(QIM200Transitions, TheWayIntoTheBonusSilencesTheStage) {
    Play play(PackConfig("family-QIM200"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:Transition0"));
    play.session.Step();
    const int start = play.FrameOf("state Main:Transition0"), silence = play.FrameOf("sound Main.StopAllSounds");
    EXPECT_GE(silence, start);
    EXPECT_LE(silence, start + 1);
}

}  // namespace
}  // namespace rw::test
