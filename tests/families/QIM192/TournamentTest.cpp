#include <gmock/gmock.h>

#include "common/Game.h"
#include "families/QIM192/QIM192.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;

// In a tournament the trigger sets no experience aside for the free games, and the free games and their return play through
// to the host's score.
TEST(QIM192Tournament, TheTriggerKeepsNoExperienceAndTheFreeGamesPlayThrough) {
    for (const std::string_view platform : {"TABLET/VRX", "SMARTPHONE/VRX"}) {
        Play play(PackConfig("family-QIM192-tournament"), platform);
        for (int frame = 0; frame < 300 && (frame < 10 || play.session.StateName() != "Main:idle"); ++frame) play.session.Step();
        play.Start("superstack-bonus");
        // A patient player: spin is pressed where the game waits for it.
        dev::Session& session = play.session;
        for (int frame = 0; frame < 60000 && (frame < 3 || !session.AtRest()); ++frame) {
            session.host.ReleaseKey(dev::KeySpace);
            if (!session.AtRest() && session.host.Time() - session.StateSince() > 3) play.Press();
            session.Step();
        }
        ASSERT_TRUE(session.AtRest()) << platform;
        EXPECT_THAT(play.States(), Contains("Main:returnFromBonusWinCycle")) << platform;
        const TriggerRecord& trigger = TriggerOf(play.game());
        EXPECT_EQ(trigger.mainWinGameXP, Money(0)) << platform;
        EXPECT_EQ(trigger.mainWinPlayerXP, Money(0)) << platform;
        EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits()) << platform;
    }
}

}  // namespace
}  // namespace rw::test
