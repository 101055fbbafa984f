#include <gmock/gmock.h>

#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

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

}  // namespace
}  // namespace rw::test
