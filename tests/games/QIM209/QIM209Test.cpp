#include <gmock/gmock.h>

#include "common/Library/Settings.h"
#include "features/REVEALAWHEEL/RevealAWheel.h"
#include "games/QIM209/QIM209.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The lines of one frame, in the order they were drawn and played.
std::vector<std::string> FrameLines(const Play& play, int frame) {
    std::vector<std::string> lines;
    for (const std::string& line : play.trace)
        if (std::stoi(line) == frame) lines.push_back(line);
    return lines;
}

// The index of the first line holding the text, or -1.
int IndexOf(const std::vector<std::string>& lines, std::string_view text) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

// The last frame of a line holding the text, or -1.
int LastFrameOf(const Play& play, std::string_view text) {
    int last = -1;
    for (const std::string& line : play.trace)
        if (line.find(text) != std::string::npos) last = std::stoi(line);
    return last;
}

TEST(QIM209Settings, TheFourByFiveCellsTouchAndTheWheelsArePlacedFromTheLayout) {
    Play play(PackConfig("game-QIM209"));
    const Settings& settings = *play.game().Settings2;
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_EQ(settings.reel[1][2].y - settings.reel[1][1].y, settings.symbolHeight);
    EXPECT_EQ(std::tuple(settings.symbolImageWidth, settings.symbolAnimationHeight), std::tuple(256.0, 224.0));
    EXPECT_EQ(std::tuple(settings.symbolAnimationOffset.x, settings.symbolAnimationOffset.y), std::tuple(-4.0, -2.0));
    EXPECT_FALSE(settings.animationsLayout);
    EXPECT_FALSE(settings.banner);
    EXPECT_FALSE(settings.creditMeter);
    EXPECT_FALSE(settings.autoPlayButton);
    EXPECT_THAT(settings.symbolOffsets, IsEmpty());
    const RevealAWheelPlacement& place = *settings.FindExt<RevealAWheelPlacement>();
    EXPECT_EQ(std::tuple(place.RevealAWheelOffset.x, place.RevealAWheelOffset.y), std::tuple(-40.0, -20.0));
    EXPECT_EQ(std::tuple(place.RevealAWheelScale.x, place.RevealAWheelScale.y), std::tuple(0.9, 0.9));
    EXPECT_EQ(std::tuple(place.creditsOffset.x, place.creditsOffset.y, place.creditsOffset.scale, place.creditsOffset.maxWidth),
              std::tuple(168.0, 280.0, 1.0, 100.0));
}

// FE on reels 1 and 3 win wheels of two and ten times the bet, which turn at their own pace: over the resting symbols, at
// the settings' place and scale, each sound once for the pair, and on to the animate state once both outros have ended.
TEST(QIM209Reveal, TwoWheelsPlayOverTheRestingSymbolsUntilTheSlowerHasEnded) {
    Play play(PackConfig("game-QIM209"));
    play.Start("two-wheels");
    ASSERT_TRUE(play.Until("Main:animate"));
    const int start = play.FrameOf("state Main:RAW"), leave = play.FrameOf("state Main:animate");
    ASSERT_GE(start, 0);

    const std::vector<std::string> first = FrameLines(play, start + 1);
    const int wheel = IndexOf(first, "Main.movie \"RevealIntro0\"");
    ASSERT_GE(wheel, 0);
    EXPECT_LT(IndexOf(first, "Main.sprite \"F5\""), wheel);
    EXPECT_THAT(first[wheel], HasSubstr("\"RevealIntro0\" 120 65 -5 0.9 0.9"));
    EXPECT_THAT(play.Lines({"Main.movie \"RevealIntro2\" 568 65 -5 0.9 0.9"}), Not(IsEmpty()));

    for (const std::string_view sound : {"RevealIntro", "RevealLoop", "RevealWin", "RevealCreditLoop", "RevealOutro"})
        EXPECT_THAT(play.Lines({"PlaySound", Cat("\"", sound, "\"")}), SizeIs(1)) << sound;
    // The credits of each wheel at its fixed point, shrunk to the widest they may be.
    EXPECT_THAT(play.Lines({"\"RAWCredit\"", " 288 345 -5 0.8333"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"RAWCredit\"", " 736 345 -5 0.8333"}), Not(IsEmpty()));
    // They show in the frames of a credit-loop movie, and only in those.
    for (int frame = start; frame <= leave; ++frame) {
        const std::vector<std::string> lines = FrameLines(play, frame);
        EXPECT_EQ(IndexOf(lines, "\"RAWCredit\"") >= 0, IndexOf(lines, "Main.movie \"RevealCreditLoop") >= 0) << frame;
    }

    // The outro sound outlasts the movies, and is cut as the state leaves.
    EXPECT_EQ(LastFrameOf(play, "Main.movie \"RevealOutroX"), leave - 1);
    EXPECT_EQ(play.FrameOf("StopSound \"RevealOutro\""), leave);
    // Each feature symbol plays its movie once, then shows its static for the rest of the visit.
    EXPECT_LT(LastFrameOf(play, "Main.movie \"FE\""), leave - 10);
    EXPECT_THAT(FrameLines(play, leave - 1), testing::Contains(HasSubstr("Main.sprite \"FE\" 160 253")));
}

TEST(QIM209Reveal, CreditsNoWiderThanTheLimitKeepTheLayoutsScale) {
    // The font's texts are 120 pixels wide.
    for (const auto& [limit, scale] : {std::pair{"120", " 1 1 "}, {"240", " 1 1 "}, {"60", " 0.5 0.5 "}}) {
        Play play(PackConfig("game-QIM209", Cat("[layout.REVEAL_A_WHEEL.CREDITS_TEXT]\nMAX_WIDTH = \"", limit, "\"\n")));
        play.Start("wheel");
        std::optional<host::Align> alignment;
        for (int frame = 0; frame < 20000 && !alignment; ++frame) {
            play.session.Step();
            for (const dev::DrawCall& call : play.session.host.recorder.draws)
                if (call.name == "RAWCredit") alignment = call.alignment;
        }
        EXPECT_EQ(alignment, host::Align::VCenter) << limit;
        ASSERT_TRUE(play.Until("Main:animate")) << limit;
        const std::vector<std::string> credits = play.Lines({"\"RAWCredit\""});
        ASSERT_THAT(credits, Not(IsEmpty())) << limit;
        EXPECT_THAT(credits.front(), HasSubstr(Cat(" 736 345 -5", scale))) << limit;
    }
}

// The free spins keep the pack's own reveal: its wheel at the layout's FEATURE place and scale.
TEST(QIM209Reveal, TheFreeSpinsKeepThePacksReveal) {
    Play play(PackConfig("game-QIM209"));
    play.Start("bonus-wheel");
    ASSERT_TRUE(play.Until("Bonus:animate"));
    EXPECT_THAT(play.Lines({"Bonus.movie \"RevealIntro2\" 568 65 -5 1 1"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"Bonus.movie \"RevealIntro2\"", "0.9 0.9"}), IsEmpty());
}

TEST(QIM209Reveal, AnActWithoutWheelsLeavesTheRevealInItsFirstFrame) {
    Play play(PackConfig("game-QIM209"));
    play.Start("stray-wheel");
    ASSERT_TRUE(play.Until("Main:animate"));
    EXPECT_THAT(StageRevealAWheel(play.game())->RAW, IsEmpty());
    EXPECT_EQ(play.FrameOf("state Main:animate"), play.FrameOf("state Main:RAW") + 1);
}

}  // namespace
}  // namespace rw::test
