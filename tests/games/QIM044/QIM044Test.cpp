#include <gmock/gmock.h>

#include "common/Game.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The framework leaves the envelopes out of a retrigger inside the bonus; this game draws them there too.
TEST(QIM044, TheEnvelopesFrameARetriggerInsideTheBonus) {
    Play play(PackConfig("game-QIM044"), "TABLET/VRX");
    play.Start("retrigger");
    ASSERT_TRUE(play.Until("Bonus:Branch")) << testing::PrintToString(play.States());
    play.trace.clear();
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    for (const char* envelope : {"common_leftMovieEnvelope", "common_rightMovieEnvelope", "common_bottomMovieEnvelope"})
        EXPECT_FALSE(play.Lines({"sprite \"", envelope}).empty()) << envelope;
}

TEST(QIM044, NoEnvelopeWithoutATransition) {
    Play play(PackConfig("game-QIM044"), "TABLET/VRX");
    play.Round("no-win");
    EXPECT_TRUE(play.Lines({"MovieEnvelope"}).empty());
}

}  // namespace
}  // namespace rw::test
