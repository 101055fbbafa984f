#include <gmock/gmock.h>

#include "common/StageUtility.h"
#include "features/MAJORCAPTURE/MajorCapture.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The states of the first free spin, from its spin to the state that it leaves for.
std::vector<std::string> FirstFreeSpin(const Play& play) {
    std::vector<std::string> states = From(play.States(), "Bonus:spin");
    const auto next = std::find(states.begin() + 1, states.end(), "Bonus:wait");
    states.erase(next, states.end());
    return states;
}

TEST(MajorCapture, TwoNewMajorsAreHighlightedAndCapturedInTurnTheLaterInTheListFirst) {
    Play play(PackConfig("majorcapture"));
    play.Start("major-two");
    ASSERT_TRUE(play.Until("Bonus:MajorCaptureHighlight"));
    Game& game = play.game();
    MajorCapture& record = MajorCaptureOf(game);
    // M2 (capture 2) follows M1 in the award list.
    EXPECT_EQ(record.capturedSymbol, 2);
    ASSERT_TRUE(play.Until("Bonus:idle"));
    EXPECT_THAT(FirstFreeSpin(play), ElementsAre("Bonus:spin", "Bonus:MajorCaptureHighlight", "Bonus:MajorCapture",
                                                 "Bonus:MajorCaptureHighlight", "Bonus:MajorCapture", "Bonus:idle"));
    EXPECT_THAT(record.captures, ElementsAre(2, 1));
    EXPECT_FALSE(record.allCaptured);
    const std::vector<std::string> sounds = play.Lines({"Slot.PlaySound \"Capture"});
    ASSERT_THAT(sounds, SizeIs(2));
    EXPECT_THAT(sounds[0], HasSubstr("\"Capture2\""));
    EXPECT_THAT(sounds[1], HasSubstr("\"Capture1\""));
    // The captures paid nothing: the scans took both awards, and the act is left without any.
    EXPECT_THAT(game.CurrentAct().awards, IsEmpty());
}

// The maximum is the layout's number as it stands.
TEST(MajorCapture, TheCaptureMovieQuietensTheUnderscoreAndGivesItBackAtItsEnd) {
    Play play(PackConfig("majorcapture"));
    play.Start("major-one");
    ASSERT_TRUE(play.Until("Bonus:MajorCaptureHighlight"));
    Game& game = play.game();
    // The bonus stage of this game has no underscore of its own: one as if it played.
    const host::Voice voice{.id = 42};
    game.Utility().UnderscoreVoice = voice;
    ASSERT_TRUE(play.Until("Bonus:idle"));
    EXPECT_THAT(play.Lines({fmt::format("SetVoiceVolume {} ", voice.id)}), ElementsAre(testing::EndsWith(" 0.2"), testing::EndsWith(" 1")));
}

TEST(MajorCapture, TheMaximumIsTheLayoutsNumberAsItStands) {
    Play play(PackConfig("majorcapture", "[layout.GAME_FEATURE.MAJOR_CAPTURE_CONFIG]\nMAX_CAPTURES = \"2.5\"\n"));
    EXPECT_EQ(MajorCaptureOf(play.game()).MaxCaptures, 2.5);
    play.Start("major-two");
    ASSERT_TRUE(play.Until("Bonus:MajorCaptureHighlight"));
    ASSERT_TRUE(play.Until("Bonus:idle"));
    // Two captures stay below 2.5: no banner.
    EXPECT_THAT(FirstFreeSpin(play), ElementsAre("Bonus:spin", "Bonus:MajorCaptureHighlight", "Bonus:MajorCapture",
                                                 "Bonus:MajorCaptureHighlight", "Bonus:MajorCapture", "Bonus:idle"));
}

TEST(MajorCapture, AnActLeftWithoutAwardsLeavesTheChainOnceAndACapturedMajorIsNotShownAgain) {
    Play play(PackConfig("majorcapture"));
    play.Start("major-one");
    ASSERT_TRUE(play.Until("Bonus:MajorCapture"));
    ASSERT_TRUE(play.Until("Bonus:idle", 400));
    Game& game = play.game();
    EXPECT_THAT(MajorCaptureOf(game).captures, ElementsAre(1));
    // The second free spin lands M1 again: its award is taken before parsing, and nothing is presented.
    play.trace.clear();
    ASSERT_TRUE(play.Until("Bonus:spin"));
    ASSERT_TRUE(play.Until("Bonus:idle"));
    EXPECT_THAT(play.States(), ElementsAre("Bonus:wait", "Bonus:spin", "Bonus:idle"));
    EXPECT_THAT(game.CurrentAct().awards, IsEmpty());
    EXPECT_THAT(MajorCaptureOf(game).captures, ElementsAre(1));
}

TEST(MajorCapture, TheCaptureThatCompletesTheMeterBringsTheBannerThenTheParsingOnce) {
    Play play(PackConfig("majorcapture"));
    play.Start("major-complete");
    ASSERT_TRUE(play.Until("Bonus:CaptureBanner"));
    Game& game = play.game();
    MajorCapture& record = MajorCaptureOf(game);
    EXPECT_THAT(record.captures, ElementsAre(2, 1, 3));
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    EXPECT_TRUE(record.allCaptured);
    const std::vector<std::string> states = From(play.States(), "Bonus:MajorCaptureHighlight");
    EXPECT_THAT(std::vector<std::string>(states.end() - 6, states.end()),
                ElementsAre("Bonus:spin", "Bonus:MajorCaptureHighlight", "Bonus:MajorCapture", "Bonus:CaptureBanner", "Bonus:animate",
                            "Bonus:winCycle"));
    // M3's award pays, and so stays to be shown; the next act's M3 is already captured and goes straight to its win.
    ASSERT_THAT(game.CurrentAct().awards, SizeIs(1));
    EXPECT_EQ(game.CurrentAct().awards[1].win, Money(10000));
    play.Press();
    play.trace.clear();
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    EXPECT_THAT(play.States(), Not(testing::Contains("Bonus:MajorCaptureHighlight")));
    EXPECT_THAT(play.Lines({"PlaySound \"CompleteShrink\""}), IsEmpty());
}

TEST(MajorCapture, TheHighlightFadesTheDimInAndKeepsTheMajorBrightAboveIt) {
    Play play(PackConfig("majorcapture"));
    play.Start("major-one");
    ASSERT_TRUE(play.Until("Bonus:MajorCaptureHighlight"));
    Game& game = play.game();
    const double start = game.Now();
    play.trace.clear();
    while (game.Now() - start < 0.25 - 1e-9) play.session.Step();
    // Half the fade time: half opaque; the major's cell over the dim, on the layer above it.
    const std::vector<std::string> dims = play.Lines({"\"common_Dim\" 160 85 -7"});
    ASSERT_THAT(dims, Not(IsEmpty()));
    const std::string& last = dims.back();
    EXPECT_NEAR(std::stod(last.substr(last.find(" 280 168 ") + 9)), 0.5, 0.05);
    EXPECT_THAT(play.Lines({"Bonus.sprite \"M1\" 608 309 -6"}), Not(IsEmpty()));
    const double left = play.FrameOf("state Bonus:MajorCapture");
    ASSERT_TRUE(play.Until("Bonus:MajorCapture"));
    EXPECT_NEAR(game.Now() - start, 1.5, 0.05);
    EXPECT_EQ(left, -1);
}

TEST(MajorCapture, ARetriggerEmptiesTheMeterSoACapturedMajorIsNewAgain) {
    Play play(PackConfig("majorcapture"));
    play.Start("major-retrigger");
    ASSERT_TRUE(play.Until("Bonus:MajorCapture"));
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    EXPECT_THAT(MajorCaptureOf(play.game()).captures, IsEmpty());
    ASSERT_TRUE(play.Until("Bonus:MajorCapture"));
    play.session.Step();
    EXPECT_THAT(play.Lines({"Slot.PlaySound \"Capture1\""}), SizeIs(2));
}

TEST(MajorCapture, TheTouchMeterShowsEachCapturedMajorWithItsGlow) {
    Play play(PackConfig("majorcapture"), "TABLET/VRX");
    play.Start("major-two");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    ASSERT_TRUE(play.Until("Bonus:idle"));
    play.trace.clear();
    play.session.Step();
    EXPECT_THAT(play.Lines({"Bonus.sprite \"Capture2\" 0 0 70"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"Bonus.sprite \"Capture1\" 0 0 70"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"Bonus.movie \"CapturedGlow\" 1240 220 71"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"Bonus.movie \"CapturedGlow\" 1240 120 71"}), SizeIs(1));
}

bool NoneLeft(StageUtility&, List<host::Award>&) {
    return false;
}

TEST(MajorCapture, TheOlderStatesPresentTheSameStepsWithTheRecordThatTheGameSupplies) {
    Play play(PackConfig("majorcapture"));
    play.Start("major-one");
    ASSERT_TRUE(play.Until("Bonus:MajorCapture"));
    ASSERT_TRUE(play.Until("Bonus:idle"));
    Game& game = play.game();
    BonusCaptures& record = BonusCapturesOf(game);
    record.MaxCaptures = 1;
    record.capturedSymbol = 1;
    record.CheckForCaptures = NoneLeft;
    play.trace.clear();
    game.CurrentBonusState = game.BonusStates.Find("highlight");
    ASSERT_TRUE(play.Until("Bonus:captureBanner"));
    ASSERT_TRUE(play.Until("Bonus:idle"));
    play.session.Step();
    // The count reaches the maximum exactly: the banner; the act has no awards left, so the bonus goes on to its idle.
    const std::vector<std::string> states = play.States();
    ASSERT_GE(states.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(states.begin(), states.begin() + 4),
                ElementsAre("Bonus:highlight", "Bonus:capture", "Bonus:captureBanner", "Bonus:idle"));
    EXPECT_THAT(record.captures, ElementsAre(1));
    EXPECT_TRUE(record.all4captured);
    EXPECT_THAT(play.Lines({"PlaySound \"CompleteShrink\""}), SizeIs(1));
}

// A layout without the maximum reads 0, as the scene's numbers do: every capture brings the banner.
TEST(MajorCapture, ALayoutWithoutTheMaximumReadsZero) {
    Play play(PackConfig("majorcapture", "[layout.GAME_FEATURE.MAJOR_CAPTURE_CONFIG]\nMAX_CAPTURES = false\n"));
    EXPECT_EQ(MajorCaptureOf(play.game()).MaxCaptures, 0);
    play.Start("major-one");
    ASSERT_TRUE(play.Until("Bonus:MajorCaptureHighlight"));
    ASSERT_TRUE(play.Until("Bonus:idle"));
    EXPECT_THAT(FirstFreeSpin(play),
                ElementsAre("Bonus:spin", "Bonus:MajorCaptureHighlight", "Bonus:MajorCapture", "Bonus:CaptureBanner", "Bonus:idle"));
}

}  // namespace
}  // namespace rw::test
