#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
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

// A transition that is current frames the retrigger inside the bonus too, while none plays.
TEST(QIM044, ACurrentTransitionFramesTheRetriggerAsAPlayingOneDoes) {
    Play play(PackConfig("game-QIM044"), "TABLET/VRX");
    play.Start("retrigger");
    ASSERT_TRUE(play.Until("Bonus:Branch"));
    Game& game = play.game();
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    game.CurrentTransition = game.TransitionStates.Find("Retrigger");
    game.TransitionPlaying = false;
    EXPECT_TRUE(ui.ShouldDrawTransitionEnvelopes());
    game.CurrentTransition = nullptr;
    EXPECT_FALSE(ui.ShouldDrawTransitionEnvelopes());
}

TEST(QIM044, NoEnvelopeWithoutATransition) {
    Play play(PackConfig("game-QIM044"), "TABLET/VRX");
    play.Round("no-win");
    EXPECT_TRUE(play.Lines({"MovieEnvelope"}).empty());
}

}  // namespace
}  // namespace rw::test
