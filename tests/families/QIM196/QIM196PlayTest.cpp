#include <gmock/gmock.h>

#include "devhost/Run.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The host evaluates the trigger again after the choice at the free games' entry: the chosen symbol's scatter, which the
// family's maths add to the lines, pays again, so the trigger pays what it answered and the round's meters agree with the
// host. The evaluation again used to leave the scatter out, and the host took its pay back.
TEST(QIM196Rounds, TheEvaluationAfterTheChoiceKeepsTheChosenSymbolsPay) {
    for (const std::string_view platform : {"PROTOTYPE/VRX", "TABLET/VRX"}) {
        SCOPED_TRACE(platform);
        Play play(PackConfig("family-QIM196"), platform);
        // The second box chooses M2, which the gaffe's window shows three times.
        for (int frame = 0; frame < 60 && play.game().PickTargets().size() < 2; ++frame) play.session.Step();
        const Area box = play.game().PickTargets()[1];
        play.Tap({box.x + box.width / 2, box.y + box.height / 2});
        play.Start("choice-paying");
        ASSERT_TRUE(play.Until("Main:spin"));
        const std::size_t spin = play.session.host.spins().size() - 1;
        const Money answered = play.session.host.spins()[spin].main.win;
        ASSERT_EQ(answered, Money(20000)) << "the scatter of M2 and the trigger's";
        ASSERT_TRUE(PlayRoundPicking(play, "Main:returnFromBonusWinCycle"));
        EXPECT_EQ(play.session.host.spins()[spin].main.win, answered);
    }
    const dev::Config config = PackConfig("family-QIM196");
    for (const dev::PlayerKind player : {dev::PlayerKind::Patient, dev::PlayerKind::Monkey}) {
        dev::RunOptions options;
        options.spins = 1;
        options.gaffe = "choice-paying";
        options.player = player;
        const dev::RunOutcome outcome = dev::Run(config, options);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.failure;
    }
}

}  // namespace
}  // namespace rw::test
