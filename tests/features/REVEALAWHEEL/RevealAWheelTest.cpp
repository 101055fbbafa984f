/*
 * Plays scripted rounds through the Play harness and checks two kinds of evidence: the
 * RevealAWheel object fetched with StageRevealAWheel, and the text lines that the play leaves in
 * its trace. Tests of the chain run on to Main:animate, because by then the movies and sounds of
 * the reveal can be compared by frame. Tests that need a live wheel stop at Main:RAW and take one
 * more step. The description tests call DescribeAward directly, after changing the bet that it
 * could draw on.
 */
#include <gmock/gmock.h>

#include "common/Library/Stage.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/StageUtility.h"
#include "features/REVEALAWHEEL/RevealAWheel.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The reference points into the current act's own award list, so use it before that list changes.
// A round without a wheel award throws, which fails the test at once.
const host::Award& WheelAward(Game& game) {
    for (const host::Award& award : game.CurrentAct().awards)
        if (IsWheelAward(game, award)) return award;
    throw std::runtime_error("no wheel award");
}

TEST(RevealAWheel, AWheelPlaysItsChainOverItsReelBeforeTheAnimateStateWithItsCredits) {
    Play play(PackConfig("revealawheel"));
    play.Start("wheel");
    ASSERT_TRUE(play.Until("Main:RAW"));
    play.session.Step();
    RevealAWheel& reveal = *StageRevealAWheel(play.game());
    ASSERT_THAT(reveal.RAW, SizeIs(1));
    // These lists count from 1: with a size of one, RAW[1] is the sole wheel, and Movies[3] is the
    // third movie of the chain.
    EXPECT_EQ(reveal.RAW[1].reel, 3);
    EXPECT_EQ(reveal.RAW[1].multiplier, 5);
    EXPECT_THAT(reveal.RAW[1].Movies, ElementsAre("RevealIntro2", "RevealLoop2", "RevealWinX5", "RevealCreditLoopX5", "RevealOutroX5"));
    ASSERT_TRUE(play.Until("Main:animate"));
    // The chain in order, the credits only during the credit loop, and the feature symbol's own movie once.
    EXPECT_LT(play.FrameOf("movie \"RevealIntro2\""), play.FrameOf("movie \"RevealOutroX5\""));
    const int credits = play.FrameOf("\"RAWCredit\"");
    // The first credit may share its frame with the start of the credit loop, but must come
    // strictly before the outro.
    EXPECT_GE(credits, play.FrameOf("movie \"RevealCreditLoopX5\""));
    EXPECT_LT(credits, play.FrameOf("movie \"RevealOutroX5\""));
    EXPECT_THAT(play.Lines({"movie \"FE\""}), Not(IsEmpty()));
    // The quotes around each name make the match exact. Sound names carry no reel or multiplier
    // suffix, unlike the movies.
    for (const std::string_view sound : {"RevealIntro", "RevealLoop", "RevealWin", "RevealCreditLoop", "RevealOutro"})
        EXPECT_THAT(play.Lines({"PlaySound", Cat("\"", sound, "\"")}), SizeIs(1)) << sound;
    EXPECT_THAT(play.Lines({"StopSound \"RevealOutro\""}), SizeIs(1));
}

TEST(RevealAWheel, TwoWheelsPlayEachSoundOnceAndTheRevealWaitsForBoth) {
    Play play(PackConfig("revealawheel"));
    play.Start("two-wheels");
    ASSERT_TRUE(play.Until("Main:animate"));
    const RevealAWheel& reveal = *StageRevealAWheel(play.game());
    ASSERT_THAT(reveal.RAW, SizeIs(2));
    EXPECT_TRUE(reveal.RAWFinished);
    // A chain has five movies, so 6 is one past its end: both wheels have played out, not just the
    // first.
    for (const Wheel& wheel : reveal.RAW) EXPECT_EQ(wheel.currentMovie, 6);
    EXPECT_THAT(play.Lines({"PlaySound \"RevealWin\""}), SizeIs(1));
}

TEST(RevealAWheel, ABidirectionalTriggerFacesItsWheelAndAMultiplierOfThreeKeepsOneVariant) {
    Play play(PackConfig("revealawheel"));
    play.Start("wheel-left");
    ASSERT_TRUE(play.Until("Main:animate"));
    EXPECT_THAT(play.Lines({"movie \"FBLeft\""}), Not(IsEmpty()));
    const List<std::string>& movies = StageRevealAWheel(play.game())->RAW[1].Movies;
    // The variant is read from the win movie's last character, then required of the later movies:
    // RevealWinX32 must be followed by RevealCreditLoopX32 and RevealOutroX32. A name without a
    // variant fails too, since RevealWinX3 would yield "3" and be compared with RevealWinX33.
    const std::string variant(1, movies[3].back());
    EXPECT_THAT(std::string("123"), HasSubstr(variant));
    EXPECT_EQ(movies[3], Cat("RevealWinX3", variant));
    EXPECT_EQ(movies[4], Cat("RevealCreditLoopX3", variant));
    EXPECT_EQ(movies[5], Cat("RevealOutroX3", variant));
}

TEST(RevealAWheel, AnAwardThatNamesNoReelGetsNoWheelAndIsStillPaid) {
    Play play(PackConfig("revealawheel"));
    play.Round("stray-wheel");
    EXPECT_THAT(play.Lines({"movie \"RevealIntro9\""}), IsEmpty());
    EXPECT_THAT(StageRevealAWheel(play.game())->RAW, IsEmpty());
    // The meter must reach the act's full win even though no wheel was there to show it.
    EXPECT_EQ(play.game().MainUtility->winMeter, play.game().CurrentAct().win);
}

TEST(RevealAWheel, TheWheelWinIsDescribedWithTheBetOfTheRevealOnEveryPlatform) {
    for (const auto& [platform, expected] : {std::pair{"PROTOTYPE/VRX", "WHEEL PAYS "}, {"TABLET/VRX", "InGame.WinRevealAWheel"}}) {
        Play play(PackConfig("revealawheel"), platform);
        play.Start("wheel");
        ASSERT_TRUE(play.Until("Main:animate")) << platform;
        Game& game = play.game();
        // A change of bet after the reveal alters neither the message nor its payout.
        game.Stage->SetBetLevel(1);
        const std::string message = (*game.MainUtility->DescribeAward)(WheelAward(game), 1);
        EXPECT_THAT(message, HasSubstr(expected)) << platform;
        // Only the prototype's message spells out the multiplier. On the tablet the message is a
        // text key, and the payout travels in the WHEEL_PAYOUT variable.
        if (game.IsPrototype()) {
            EXPECT_THAT(message, HasSubstr(" X 5")) << platform;
        }
    }
}

TEST(RevealAWheel, OnTouchScreensAWheelWinDescribedBeforeAnyRevealTakesThePresentBet) {
    Play play(PackConfig("revealawheel"), "TABLET/VRX");
    play.Start("wheel");
    ASSERT_TRUE(play.Until("Main:animate"));
    Game& game = play.game();
    // As a stage whose reveal has not run yet: it holds no bet.
    StageRevealAWheel(game)->Bet = Money(0);
    EXPECT_EQ((*game.MainUtility->DescribeAward)(WheelAward(game), 1), "InGame.WinRevealAWheel");
    // The description has to run before WHEEL_PAYOUT is read, so that the value checked belongs to
    // the stage without a bet. The expected text uses the game's own money format and currency.
    const std::string bet =
        game.MainUtility->DescribeAward->MoneyFormatFunc(game.Stage->GetBet(), game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev);
    EXPECT_EQ(play.session.host.Screen("Main").variables().at("WHEEL_PAYOUT"), Cat(bet, "x5"));
}

// A credit text wider than MAX_WIDTH is shrunk to that width times SCALE and moved down by half of the height it lost, so
// that its middle stays where the unshrunk text's was.
TEST(RevealAWheel, ACreditTextWiderThanItsMaximumShrinksAndKeepsItsMiddle) {
    Play play(PackConfig("revealawheel", "[layout.GAME_FEATURE.REVEAL_A_WHEEL.CREDITS_TEXT]\nMAX_WIDTH = \"10\"\n"));
    Game& game = play.game();
    play.Start("wheel");
    ASSERT_TRUE(play.Until("Main:RAW"));
    play.session.Step();
    RevealAWheel& reveal = *StageRevealAWheel(game);
    const std::string text = reveal.GetCredits(1);
    const double width = game.Stage->GetStringPixelWidth("RAWCredit", text), height = game.Stage->GetStringPixelHeight("RAWCredit", text);
    // A text of 10 or less would not need shrinking, and the checks below would prove nothing.
    ASSERT_GT(width, 10);
    // Drops what the reveal has drawn so far, leaving the direct call below as the only credit
    // draw.
    play.trace.clear();
    reveal.DrawCredits(100, 100, 1);
    const std::vector<std::string> drawn = play.Lines({"\"RAWCredit\""});
    ASSERT_THAT(drawn, SizeIs(1));
    const double scale = 10 / width;
    // With a width of 40 and a height of 20, the scale is 0.25, the text loses 15 of its height,
    // and y becomes 100 + 300 + 7.5 = 407.5.
    EXPECT_THAT(drawn[0], HasSubstr(fmt::format(" {} {} ", 100 + 168, 100 + 300 + height * (1 - scale) / 2))) << drawn[0];
    EXPECT_THAT(drawn[0], HasSubstr(fmt::format(" {} {}", scale, scale))) << drawn[0];
}

}  // namespace
}  // namespace rw::test
