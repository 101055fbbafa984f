#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

double TimeOf(const std::string& line) {
    return std::stod(line.substr(line.find(' ') + 1));
}

// The trigger's win sound "B1" lasts 4.5 s, the scatters' animation 1.5 s.
TEST(QIM059FinishAct, TheTransitionWaitsForTheBonusSymbolsSound) {
    Play play(PackConfig("game-QIM059"));
    play.Start("bonus-sound");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    const std::vector<std::string> sound = play.Lines({"Main.PlaySound \"B1\""});
    const std::vector<std::string> intro = play.Lines({"state Main:Transition"});
    ASSERT_FALSE(sound.empty());
    EXPECT_GE(TimeOf(intro.front()) - TimeOf(sound.front()), 4.5 - 0.05);
}

TEST(QIM059FinishAct, APressDuringTheWaitCutsTheSoundAndStartsTheTransition) {
    Play play(PackConfig("game-QIM059"));
    play.Start("bonus-sound");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    for (int frame = 0; frame < 5; ++frame) play.session.Step();
    ASSERT_EQ(play.session.StateName(), "Main:winCycle");
    // A first press may slam the roll-up; the next goes on.
    for (int press = 0; press < 3 && play.session.StateName() == "Main:winCycle"; ++press) {
        play.Press();
        play.session.Step();
        play.session.host.ReleaseKey(dev::KeySpace);
        play.session.Step();
    }
    EXPECT_THAT(play.session.StateName(), testing::StartsWith("Main:Transition"));
    EXPECT_FALSE(play.Lines({"Main.StopSound \"B1\""}).empty());
}

TEST(QIM059FinishAct, TheNextActOfASpinIsCountedOnce) {
    Play play(PackConfig("game-QIM059"));
    play.Round("two-acts");
    EXPECT_FALSE(play.Lines({"Next Act: 2 out of 2"}).empty());
    EXPECT_EQ(play.game().MainUtility->CurrentAct, 2);
}

TEST(QIM059ReturnFromBonus, TheBonusSymbolShowsItsLoop) {
    Play play(PackConfig("game-QIM059"));
    EXPECT_EQ(play.game().MainStates.Slot<ReturnFromBonus>("returnFromBonus")->BonusMovie, "B1Loop");
}

}  // namespace
}  // namespace rw::test
