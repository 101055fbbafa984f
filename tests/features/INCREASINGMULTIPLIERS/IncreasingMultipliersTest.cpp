#include <gmock/gmock.h>

#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "features/INCREASINGMULTIPLIERS/IncreasingMultipliers.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr std::string_view State = "Bonus:increasingMultipliers";

double Total(Play& play) {
    return TotalOf(play.game()).TotalMultiplier;
}

// Plays until the state has run its course once more and the next one has begun.
void Through(Play& play) {
    ASSERT_TRUE(play.Until(State));
    for (int frame = 0; frame < 2000 && play.session.StateName() == State; ++frame) play.session.Step();
}

// A flight that lasts no time, or beyond an hour, never arrives for the player: the pack refuses it when it loads.
TEST(IncreasingMultipliers, AFlightThatWouldNeverArriveIsRefusedAtLoad) {
    for (const Tree& duration : {Tree(0), Tree(1e308), Tree(-2)}) {
        dev::Config config = PackConfig("increasingmultipliers");
        config.layout.Set("GAME_FEATURE.INCREASING_MULTIPLIER_CONFIG.FLYUP.DURATION", duration);
        try {
            Play play(config);
            ADD_FAILURE() << "the game booted";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("FLYUP"));
        }
    }
}

TEST(IncreasingMultipliers, EachFreeSpinsMultipliersFlyToTheMeterExplodeThereAndRaiseTheTotal) {
    Play play(PackConfig("increasingmultipliers"));
    play.Start("bonus-multipliers");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    EXPECT_EQ(Total(play), 1);
    ASSERT_TRUE(play.Until(State));
    const int start = play.FrameOf(Cat("state ", State));
    Through(play);
    EXPECT_EQ(Total(play), 6);
    // The sound of the highest symbol, X3, then one sound for the flight and one for the arrival.
    EXPECT_THAT(play.Lines({"Bonus.PlaySound \"X3\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"Bonus.PlaySound \"X2\""}), IsEmpty());
    EXPECT_THAT(play.Lines({"PlaySound \"MultiplierFly\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"PlaySound \"MultiplierExplode\""}), SizeIs(1));
    EXPECT_LT(play.FrameOf("PlaySound \"MultiplierFly\""), play.FrameOf("PlaySound \"MultiplierExplode\""));
    // The fly-ups leave their cells on layer 95 after the delay, and show their explode movies once they arrive.
    const int fly = play.FrameOf("draw Bonus.movie \"X2Fly\"");
    EXPECT_NEAR((fly - start) / 60.0, 0.5, 0.05);
    std::istringstream first(play.Lines({"draw Bonus.movie \"X2Fly\""}).front());
    std::string word;
    double x = 0, y = 0;
    int layer = 0;
    for (int field = 0; field < 5; ++field) first >> word;
    first >> x >> y >> layer;
    EXPECT_NEAR(x, 160, 30);
    EXPECT_NEAR(y, 309, 30);
    EXPECT_EQ(layer, 95);
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"X2FlyExplode\" 1180 10 95"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"X3FlyExplode\" 1180 10 95"}), Not(IsEmpty()));
    EXPECT_GT(play.FrameOf("draw Bonus.movie \"X2FlyExplode\""), fly);
    // The cells' own symbols are hidden while the state runs, and the award presentation does not animate them.
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    const int animate = play.FrameOf("state Bonus:animate");
    for (const std::string& line : play.Lines({"draw Bonus.movie \"X2\""})) EXPECT_LT(std::stoi(line), animate) << line;
    // The meter.
    play.session.Step();
    EXPECT_THAT(play.Lines({"draw Bonus.string \"MultiplierFont\" \"6X\" 1290 40 85"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"MultiplierContainer\" 0 0 85"}), Not(IsEmpty()));

    // Without awards the multipliers play no sound of their own; XX counts 10.
    Through(play);
    EXPECT_EQ(Total(play), 11);
    EXPECT_THAT(play.Lines({"Bonus.PlaySound \"X3\""}), SizeIs(1));
    Through(play);
    EXPECT_EQ(Total(play), 21);
}

// The explode movies take over once the flight's progress is past 1, not on the frame on which it reaches 1.
TEST(IncreasingMultipliers, TheExplodeMoviesFollowTheArrival) {
    Play play(PackConfig("increasingmultipliers"));
    Game& game = play.game();
    play.Start("bonus-multipliers");
    ASSERT_TRUE(play.Until(State));
    play.session.Step();
    IncreasingMultipliersState& state = game.States().Find("increasingMultipliers")->As<IncreasingMultipliersState>();
    state.FlyUpDelay = 0;
    state.FlyUpDuration = 1;
    state.FlyUpTimer = game.Now() - 1;
    ASSERT_EQ(game.Now() - state.FlyUpTimer, 1.0);
    state.DoFlyUps();
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"X2Fly\" 1180 10 95"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"X2FlyExplode"}), IsEmpty());
    state.FlyUpTimer = game.Now() - 1.25;
    state.DoFlyUps();
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"X2FlyExplode\" 1180 10 95"}), Not(IsEmpty()));
}

TEST(IncreasingMultipliers, ASlamEndsTheStateAtOnceAndStillAddsTheSpinsMultiplier) {
    Play play(PackConfig("increasingmultipliers"));
    play.Start("bonus-multipliers");
    ASSERT_TRUE(play.Until(State));
    play.session.Step();
    play.Press();
    play.session.Step();
    play.session.Step();
    EXPECT_NE(play.session.StateName(), State);
    EXPECT_EQ(Total(play), 6);
    EXPECT_THAT(play.Lines({"PlaySound \"MultiplierExplode\""}), IsEmpty());
}

TEST(IncreasingMultipliers, ARetriggerKeepsTheTotalAndANewBonusStartsItAgain) {
    Play play(PackConfig("increasingmultipliers"));
    play.Start("retrigger-multipliers");
    Through(play);
    EXPECT_EQ(Total(play), 6);
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    ASSERT_TRUE(play.Until("Bonus:spin"));
    EXPECT_EQ(Total(play), 6);
    Through(play);
    EXPECT_EQ(Total(play), 11);

    Game& game = play.game();
    PrepStage& prep = *game.BonusUtility->PrepStage;
    prep.SetMeterPanelMessages(*game.MainStage);
    EXPECT_EQ(Total(play), 1);
}

TEST(IncreasingMultipliers, SingleMultipliersCountOneAtEachEdgeWithTheirSidesSoundsAndTheBonusSymbols) {
    Play play(PackConfig("increasingmultipliers-single"));
    play.Start("bonus-multipliers");
    Through(play);
    EXPECT_EQ(Total(play), 3);
    EXPECT_THAT(play.Lines({"PlaySound \"X2Left\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"PlaySound \"X3Right\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"Bonus.PlaySound \"B1\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"X2LeftExplode\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"X3RightExplode\""}), Not(IsEmpty()));
    Through(play);
    EXPECT_EQ(Total(play), 4);
}

}  // namespace
}  // namespace rw::test
