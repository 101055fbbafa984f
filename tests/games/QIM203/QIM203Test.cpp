#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/ExtendedReelSpin.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "tests/common/Library/ExtendedReelSpinLines.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using loop::Seek;
using loop::Stop;
constexpr std::string_view Play_ = loop::Play;

// Quick losing spins share one loop; the win's animate cuts it and the next spin resumes it where it was cut.
TEST(QIM203ExtendedReelSpin, OneLoopAcrossQuickSpinsResumedAfterAWin) {
    Play play(PackConfig("game-QIM203"));
    play.Round("no-win");
    play.Round("no-win");
    EXPECT_THAT(play.Lines({Play_}), SizeIs(1));
    EXPECT_THAT(play.Lines({Stop}), IsEmpty());
    play.Round("small-win");
    EXPECT_THAT(play.Lines({Stop}), SizeIs(1));
    EXPECT_LT(play.FrameOf(std::string(Stop)), play.FrameOf("state Main:winCycle"));
    const ExtendedReelSpin& loop = play.game().MainUtility->Ext<ExtendedReelSpin>();
    ASSERT_TRUE(loop.reelSoundPosition.has_value());
    play.Round("no-win");
    EXPECT_THAT(play.Lines({Play_}), SizeIs(2));
    EXPECT_THAT(play.Lines({Seek}), SizeIs(1));
}

// Past the layout's time after the last start the loop fades over the layout's fade time, stops and forgets its place; a
// spin during the fade brings it straight back to full volume.
TEST(QIM203ExtendedReelSpin, TheLoopFadesOutOnceTheSpinsStop) {
    Play play(PackConfig("game-QIM203"));
    play.Round("no-win");
    const ExtendedReelSpin& loop = play.game().MainUtility->Ext<ExtendedReelSpin>();
    const double started = loop.timeSinceReelSpin;
    while (!loop.reelSpinFading) play.session.Step();
    EXPECT_NEAR(play.game().Now() - started, 4, 0.05);
    play.session.Step();
    play.Round("no-win");
    EXPECT_TRUE(loop.reelSpinSoundPlaying);
    EXPECT_THAT(play.Lines({"Main.SetSoundVolume \"ExtendedReelSpin\" 1"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({Play_}), SizeIs(1));
    while (loop.reelSpinSoundPlaying || loop.reelSpinFading) play.session.Step();
    EXPECT_THAT(play.Lines({Stop}), SizeIs(1));
    EXPECT_FALSE(loop.reelSoundPosition.has_value());
    play.Round("no-win");
    EXPECT_THAT(play.Lines({Play_}), SizeIs(2));
    EXPECT_THAT(play.Lines({Seek}), IsEmpty());
}

// The bell of the triggering spin cuts the loop, and the free spins play no loop of their own.
TEST(QIM203ExtendedReelSpin, TheFreeSpinsDoNotStartTheLoop) {
    Play play(PackConfig("game-QIM203"));
    play.Round("bonus");
    const std::vector<std::string> states = play.States();
    ASSERT_NE(std::find(states.begin(), states.end(), "Bonus:spin"), states.end());
    EXPECT_THAT(play.Lines({Play_}), SizeIs(1));
    EXPECT_LT(play.FrameOf(std::string(Stop)), play.FrameOf("state Bonus:spin"));
}

// With the layout's switch off the main stage still finds its stack, and the covered reels draw their statics one layer
// above the symbol animations, under the stack's movie, while it plays.
TEST(QIM203SuperStacks, StaticsShowAboveTheAnimationsUnderAStack) {
    Play play(PackConfig("game-QIM203"));
    play.Start("superstack");
    ASSERT_TRUE(play.Until("Main:animate"));
    play.trace.clear();
    play.session.Step();
    Game& game = play.game();
    ASSERT_TRUE(game.MainUtility->stackMovies) << "the main stage keeps its records with the layout's switch off";
    ASSERT_THAT(*game.MainUtility->stackMovies, Not(IsEmpty()));
    const std::string layer = Cat(" ", game.Layer("SymbolAnimation") + 1, " ");
    EXPECT_THAT(play.Lines({"draw Main.movie \"M1_3Reels\""}), Not(IsEmpty()));
    const std::vector<std::string> statics = play.Lines({"draw Main.sprite \"M1\"", layer});
    EXPECT_THAT(statics, Not(IsEmpty()));
    for (const std::string& line : statics) EXPECT_THAT(line, testing::ContainsRegex(" (192|372|552) ")) << line;
    // Drawn before the stack's movie, which shares their layer here and so covers them.
    const auto first = [&](std::string_view text) {
        return std::find_if(play.trace.begin(), play.trace.end(), [&](const std::string& line) { return line.find(text) != line.npos; });
    };
    const auto movie = first("draw Main.movie \"M1_3Reels\"");
    EXPECT_THAT(*movie, testing::HasSubstr(layer));
    EXPECT_LT(first(statics.back()) - play.trace.begin(), movie - play.trace.begin());
}

// The template's geometry with the smaller art for both pictures and the layout's reel corner.
TEST(QIM203Settings, SmallerArtFromTheLayoutsCorner) {
    Play play(PackConfig("game-QIM203"));
    const Settings& settings = *play.game().Settings2;
    EXPECT_EQ(std::pair(settings.symbolImageWidth, settings.symbolImageHeight), std::pair(176.0, 144.0));
    EXPECT_EQ(std::pair(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::pair(176.0, 144.0));
    EXPECT_EQ(settings.reelStripStart, (Point{192, 110}));
    EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, settings.symbolWidth / 176);
    EXPECT_DOUBLE_EQ(settings.verticalSymbolScale, settings.symbolHeight / 144);
}

// The intro swaps the stages at its fixed time, not the layout's, and counts the bonus stage's spins in all.
TEST(QIM203Transitions, TheIntroSwapsAtItsOwnTimeAndShowsTheSpinsInAll) {
    Play play(PackConfig("game-QIM203"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:spin", 60000));
    const auto timeOf = [&](std::initializer_list<std::string_view> texts) {
        const std::vector<std::string> lines = play.Lines(texts);
        return lines.empty() ? -1.0 : std::stod(lines.front().substr(lines.front().find(' ')));
    };
    const double intro = timeOf({"draw Slot.movie \"TransitionIntro\""}), swap = timeOf({"event SwapStages:Bonus"});
    ASSERT_GE(intro, 0);
    EXPECT_NEAR(swap - intro, 0.55, 1.0 / 60);
    EXPECT_THAT(play.Lines({"draw Slot.string \"IntroSpins\" \"10\""}), Not(IsEmpty()));
}

}  // namespace
}  // namespace rw::test
