#include <gmock/gmock.h>

#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "core/Error.h"
#include "features/CENTERCAPTURE/CenterCapture.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The bet is 50.00: the meters start at 5, 10 and 20 bets, and a capture raises each meter it takes by 5 bets.
constexpr long long Bet = 5000;

// The values that a meter text showed, in order, without repeats.
std::vector<std::string> MeterTexts(const Play& play, int position) {
    std::vector<std::string> texts;
    for (const std::string& line : play.Lines({fmt::format("Slot.string \"CaptureText{}\" \"", position)})) {
        const std::size_t start = line.find("\" \"") + 3;
        const std::string text = line.substr(start, line.find('"', start) - start);
        if (texts.empty() || texts.back() != text) texts.push_back(text);
    }
    return texts;
}

TEST(CenterCapture, AMajorInTheCentreWaitsForItsSmartMovieThenItsMeterRollsUpOnceTheWinCycleIsOver) {
    Play play(PackConfig("centercapture"));
    play.Start("capture-one");
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    Game& game = play.game();
    CaptureMeters& meters = CaptureMetersOf(game);
    EXPECT_EQ(meters.Shown(3), Money(10 * Bet));
    // The capture win is an award on the capture cell, in red, described as a capture.
    const Act& act = game.CurrentAct();
    ASSERT_THAT(act.awards, SizeIs(1));
    EXPECT_EQ(act.awards[1].win, Money(10 * Bet));
    EXPECT_EQ(game.BonusStates.winCycle->GetAwardColor(act.awards[1]), host::Tint(Surface::GenerateColor(1, 1, 0, 0)));
    EXPECT_EQ(game.MainUtility->DescribeAward->DescribeScatterWin(act.awards[1]), "Capture Win pays 500.00");
    // The spin ended only once M2's smart movie had played.
    EXPECT_LT(play.FrameOf("Bonus.movie \"CaptureHP3Smart\""), play.FrameOf("state Bonus:winCycle"));

    play.Press();
    ASSERT_TRUE(play.Until("Bonus:webCapture"));
    const double introStart = game.Now();
    EXPECT_EQ(game.CurrentAct().captureType, 3);
    ASSERT_TRUE(play.Until("Bonus:webCaptureRollUp"));
    EXPECT_NEAR(game.Now() - introStart, 1.0, 0.05);
    const double rollupStart = game.Now();
    ASSERT_TRUE(play.Until("Bonus:spin"));
    EXPECT_NEAR(game.Now() - rollupStart, 3.0, 0.05);
    EXPECT_EQ(meters.Shown(3), Money(15 * Bet));
    EXPECT_EQ(meters.Old(3), Money(15 * Bet));
    // The meter counts up through values between; the others stay.
    const std::vector<std::string> texts = MeterTexts(play, 2);
    EXPECT_EQ(texts.front(), "500.00");
    EXPECT_EQ(texts.back(), "750.00");
    EXPECT_GT(texts.size(), 10u);
    EXPECT_THAT(MeterTexts(play, 1), ElementsAre("250.00"));
    EXPECT_THAT(MeterTexts(play, 3), ElementsAre("1,000"));
    EXPECT_THAT(play.Lines({"PlaySound \"CaptureM3Intro\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"PlaySound \"CaptureM3Loop\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"StopSound \"CaptureM3Loop\""}), Not(IsEmpty()));
    // The capture is presented once: the act no longer carries it, and the win cycle does not come back.
    EXPECT_THAT(From(play.States(), "Bonus:winCycle"),
                ElementsAre("Bonus:winCycle", "Bonus:webCapture", "Bonus:webCaptureRollUp", "Bonus:wait", "Bonus:spin"));
}

TEST(CenterCapture, SeveralMetersAtOnceAreTypeOneAndTheTouchTextShowsWhatMetersTwoToFourHold) {
    Play play(PackConfig("centercapture"), "TABLET/VRX");
    play.Start("capture-all");
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    Game& game = play.game();
    const Act& act = game.CurrentAct();
    EXPECT_EQ(act.captureWin, Money(35 * Bet));
    EXPECT_EQ(game.MainUtility->DescribeAward->DescribeScatterWin(act.awards[1]), "InGame.WinCycleCapture");
    ASSERT_TRUE(play.Until("Bonus:webCapture"));
    EXPECT_EQ(game.CurrentAct().captureType, 1);
    // A spin press in the roll-up, while the intro still plays, sets every meter at once on the next frame.
    ASSERT_TRUE(play.Until("Bonus:webCaptureRollUp"));
    play.session.Step();
    play.Press();
    play.session.Step();
    play.session.Step();
    EXPECT_NE(play.session.StateName(), "Bonus:webCaptureRollUp");
    CaptureMeters& meters = CaptureMetersOf(game);
    EXPECT_EQ(meters.Shown(2), Money(10 * Bet));
    EXPECT_EQ(meters.Shown(3), Money(15 * Bet));
    EXPECT_EQ(meters.Shown(4), Money(25 * Bet));
    EXPECT_THAT(play.Lines({"StopSound \"CaptureM1Intro\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"CaptureM1Loop\""}), IsEmpty());
}

// The canvas takes the space bar for its spin button.
void Space(Play& play) {
    play.session.host.ReleaseKey(dev::KeySpace);
    play.session.host.PressKey(dev::KeySpace);
    play.session.Step();
    play.session.host.ReleaseKey(dev::KeySpace);
}

// The canvas win cycles wait for the player: a press every half second until the state comes.
bool PressUntil(Play& play, std::string_view state) {
    for (int press = 0; press < 200; ++press) {
        if (play.Until(state, 30)) return true;
        Space(play);
    }
    return false;
}

TEST(CenterCapture, OnTheWebCanvasASpinPressSlamsTheRollUpAsOnTouchScreens) {
    Play play(PackConfig("centercapture"), "CANVAS");
    play.session.host.ArmGaffe("capture-all");
    ASSERT_TRUE(PressUntil(play, "Bonus:webCaptureRollUp")) << testing::PrintToString(play.States());
    play.session.Step();
    Space(play);
    play.session.Step();
    EXPECT_NE(play.session.StateName(), "Bonus:webCaptureRollUp");
    EXPECT_EQ(CaptureMetersOf(play.game()).Shown(4), Money(25 * Bet));
}

TEST(CenterCapture, AMeterWhoseNewValueIsLowerDoesNotCountDownButTakesItAtTheEnd) {
    Play play(PackConfig("centercapture"));
    play.Start("capture-drop");
    ASSERT_TRUE(play.Until("Bonus:webCaptureRollUp"));
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.trace.clear();
    ASSERT_TRUE(play.Until("Bonus:webCaptureRollUp"));
    ASSERT_TRUE(play.Until("Bonus:spin"));
    EXPECT_THAT(MeterTexts(play, 2), ElementsAre("750.00", "500.00"));
    EXPECT_EQ(CaptureMetersOf(play.game()).Shown(3), Money(10 * Bet));
}

TEST(CenterCapture, RealMoneyShowsTheMetersInMoney) {
    // Meter 4 starts at 400 bets, past where the short form would drop to thousands.
    Play play(
        PackConfig("centercapture", "platforms = [\"TABLET/RAZ\"]\n[layout.GAME_FEATURE.CENTER_CAPTURE_CONFIG.MULTIPLIER]\n4 = \"400\"\n"),
        "TABLET/RAZ");
    play.Start("capture-one");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.session.Step();
    const std::vector<std::string> texts = MeterTexts(play, 3);
    ASSERT_THAT(texts, Not(IsEmpty()));
    EXPECT_EQ(texts.front(), play.game().MONETARY_FORMAT(Money(400 * Bet)));
    EXPECT_NE(texts.front(), play.game().SHORTNUM_FORMAT(Money(400 * Bet)));
}

TEST(CenterCapture, AMajorInTheCentreOfTheMainStageCapturesNothing) {
    Play play(PackConfig("centercapture"));
    play.Round("main-major");
    EXPECT_THAT(play.Lines({"CaptureHP"}), IsEmpty());
    EXPECT_THAT(play.Lines({"WebCapture"}), IsEmpty());
    EXPECT_THAT(play.States(), Not(testing::Contains("Bonus:webCapture")));
}

TEST(CenterCapture, AMissingCaptureFieldOrLayoutKeyIsAnErrorThatNamesIt) {
    Play play(PackConfig("centercapture", "[layout.GAME_FEATURE.CENTER_CAPTURE_CONFIG]\nREEL = false\n"));
    Game& game = play.game();
    EXPECT_THAT([&] { NextCaptureValue(Act{}); }, testing::ThrowsMessage<Error>(HasSubstr("nextCaptureValue")));
    EXPECT_THAT([&] { CaptureConfig::Reel(game); }, testing::ThrowsMessage<Error>(HasSubstr("CENTER_CAPTURE_CONFIG.REEL")));
}

}  // namespace
}  // namespace rw::test
