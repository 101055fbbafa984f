#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/MetaGame.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::Not;

// In a tournament the wheel's roll-up moves no experience and asks for no level-up or big-win pop-up: the round goes from the
// wheel straight on, and the host's score takes the wheel's credits.
TEST(QIM243Tournament, TheWheelRollsUpIntoTheScoreAlone) {
    for (const std::string_view platform : {"TABLET/VRX", "SMARTPHONE/VRX"}) {
        Play play(PackConfig("family-QIM243-tournament"), platform);
        for (int frame = 0; frame < 300 && (frame < 10 || play.session.StateName() != "Main:idle"); ++frame) play.session.Step();
        const std::optional<Money> xp = play.game().MetaGame->XP_PACKET.game.currentXP;
        play.Start("wheel-credit");
        ASSERT_TRUE(PlayRoundPicking(play)) << platform;
        const std::vector<std::string> states = play.States();
        EXPECT_THAT(states, Contains("Main:WheelRevealRollup")) << platform;
        EXPECT_THAT(states, Not(Contains("Main:levelUp"))) << platform;
        EXPECT_EQ(play.game().MetaGame->XP_PACKET.game.currentXP, xp) << platform;
        EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits()) << platform;
    }
}

}  // namespace
}  // namespace rw::test
