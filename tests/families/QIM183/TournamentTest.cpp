#include <gmock/gmock.h>

#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// In a tournament the climb pick's ladder is worth the tournament's score multiplier times its rungs, written as the host's
// plain numbers rather than money; the progressive pop-up still plays through.
// The tournament's fixed bet opens the payline screen once, as the game starts: the rounds begin after it.
void Settle(Play& play) {
    for (int frame = 0; frame < 300 && (frame < 10 || play.session.StateName() != "Main:idle"); ++frame) play.session.Step();
}

TEST(QIM183Tournament, TheClimbLadderCountsInTheTournamentsScore) {
    Play climb(PackConfig("family-QIM183-tournament"), "TABLET/VRX");
    Settle(climb);
    climb.Start("climb");
    ASSERT_TRUE(climb.Until("Main:pickBonus"));
    ASSERT_TRUE(PlayRoundPicking(climb));
    EXPECT_THAT(climb.Lines({"string \"PBDimFont\" \"2000\""}), Not(IsEmpty()));
    EXPECT_THAT(climb.Lines({"string \"PBDimFont\" \"20.00\""}), IsEmpty());

    Play progressive(PackConfig("family-QIM183-tournament"), "TABLET/VRX");
    Settle(progressive);
    progressive.Start("progressive");
    ASSERT_TRUE(PlayRoundPicking(progressive));
    EXPECT_THAT(progressive.Lines({"string \"ProPopUpFont12\" \"50.00\""}), Not(IsEmpty()));
}

// A spin pressed as the tournament's fixed bet arrives keeps the payline screen that the bet asks for until its round is
// over: the climb pick plays and its win reaches the credit meter first. The screen used to cut the win cycle off.
TEST(QIM183Tournament, ASpinPressedAsTheBetArrivesPlaysItsPickBeforeThePaylineScreen) {
    Play play(PackConfig("family-QIM183-tournament"), "TABLET/VRX");
    play.session.Step();
    play.Start("climb");
    ASSERT_TRUE(play.game().MainUtility->BetLevelChanged);
    ASSERT_TRUE(play.Until("Main:pickBonus"));
    ASSERT_TRUE(PlayRoundPicking(play, "Main:paylineSelect"));
    const std::vector<std::string> states = play.States();
    EXPECT_THAT(From(states, "Main:winCycle"), ElementsAre("Main:winCycle", "Main:pickBonusIntro", "Main:pickBonus", "Main:pickBonusTran",
                                                           "Main:pickBonus", "Main:pickBonusOutro", "Main:winCycle", "Main:paylineSelect"));
    EXPECT_EQ(play.game().MainUtility->credits, play.session.host.GetCredits());
}

}  // namespace
}  // namespace rw::test
