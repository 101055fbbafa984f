#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/MainStates/WinCycle.h"
#include "features/STACKS/Stacks.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

SpinRecord& ReelOf(Play& play, int reel) {
    return *play.game().SpinnerState[reel];
}

// Plays until the reel has landed; false when it never does.
bool UntilLanded(Play& play, int reel) {
    for (int frame = 0; frame < 2000; ++frame) {
        if (ReelOf(play, reel).state != "Advance" && ReelOf(play, reel).state != "BuckUp" && ReelOf(play, reel).state != "BuckDown")
            return true;
        play.session.Step();
    }
    return false;
}

// The last reel's advances still to make, as the fourth reel's landing leaves them.
int lastReelToGo = -1;
void NoteLastReelToGo(Previous<&SpinRecord::OnSpinDone> previous, SpinRecord& self) {
    previous(self);
    const SpinRecord& last = *self.game.SpinnerState[5];
    lastReelToGo = last.currentAdvanceCount - last.advances;
}

// Scatters on reels 1 and 2: each landing with a trigger slows the next reel alone and holds the rest; reel 4, whose
// landing passes nothing on, lets reel 5 go for eight more advances.
TEST(QIM168Anticipation, ItPassesFromReelToReelAndTheLastReelRunsEightMore) {
    Play play(PackConfig("game-QIM168"));
    const double slow = play.game().LYT.Number("SPINNER.ANTICIPATION.SYMBOL.SPEED");
    ASSERT_TRUE(play.Enter("anticipation", "Main:spin"));
    for (const int landed : {2, 3}) {
        ASSERT_TRUE(UntilLanded(play, landed)) << landed;
        EXPECT_EQ(ReelOf(play, landed + 1).speed, slow) << landed;
        EXPECT_FALSE(ReelOf(play, landed + 1).dontStop) << landed;
        for (int later = landed + 2; later <= 5; ++later) EXPECT_TRUE(ReelOf(play, later).dontStop) << landed << " " << later;
    }
    ReelOf(play, 4).OnSpinDone.Wrap(NoteLastReelToGo);
    ASSERT_TRUE(UntilLanded(play, 4));
    const SpinRecord& last = ReelOf(play, 5);
    EXPECT_FALSE(last.dontStop);
    EXPECT_EQ(lastReelToGo, 8);
    EXPECT_EQ(play.Lines({"event AnticipationTriggered"}).size(), 2u);
    EXPECT_EQ(play.Lines({"event AnticipationCancelled"}).size(), 1u);
    ASSERT_TRUE(play.Until("Main:idle"));
}

// A trigger on the last reel has no reel to slow: it is passed over, and a slammed trigger starts nothing either; a slammed
// reel that ran at the anticipation's speed lets the held reels go, as a cancel does.
TEST(QIM168Anticipation, ALastReelOrSlammedTriggerStartsNothing) {
    struct Case {
        int reel;
        bool slammed, anticipated;
    };
    for (const Case& c : {Case{5, false, false}, {2, true, false}, {2, true, true}}) {
        Play play(PackConfig("game-QIM168"));
        ASSERT_TRUE(play.Enter("no-win", "Main:spin"));
        ASSERT_TRUE(UntilLanded(play, c.reel));
        play.game().AnticipationHandler->antiTrigger.Grow(c.reel) = true;
        SpinRecord& landed = ReelOf(play, c.reel);
        landed.slammed = c.slammed;
        if (c.anticipated) landed.speed = play.game().AnticipationHandler->speed;
        for (int later = c.reel + 1; later <= 5; ++later) ReelOf(play, later).dontStop = true;
        landed.OnSpinDone();
        EXPECT_THAT(play.Lines({"event AnticipationTriggered"}), IsEmpty()) << c.reel;
        EXPECT_EQ(play.Lines({"event AnticipationCancelled"}).size(), c.anticipated ? 1u : 0u) << c.reel;
        for (int later = c.reel + 1; later <= 5; ++later) EXPECT_EQ(ReelOf(play, later).dontStop, !c.anticipated) << later;
    }
}

// The slowed reel runs on for the anticipation's advances, or two fewer where it had no more than those left; going round its
// strip then, so that it still ends on the strip's last entry, its act's stop.
TEST(QIM168Anticipation, TheNextReelRunsOnForTheAnticipationOrTwoFewer) {
    Play play(PackConfig("game-QIM168"));
    ASSERT_TRUE(play.Enter("no-win", "Main:spin"));
    const int advance = play.game().AnticipationHandler->advance;
    ASSERT_GT(advance, 3);
    SpinRecord& next = ReelOf(play, 3);
    const int strip = next.advanceReelStrip.size();
    struct Case {
        int left, runOn;
    };
    for (const Case& c : {Case{advance + 1, advance}, {advance, advance - 2}, {advance - 1, advance - 2}, {2, advance - 2}}) {
        next.currentAdvanceCount = c.left;
        next.advances = 1;
        play.game().AnticipationHandler->antiTrigger.Grow(2) = true;
        ReelOf(play, 2).OnSpinDone();
        EXPECT_EQ(next.currentAdvanceCount - next.advances, c.runOn) << c.left;
        EXPECT_TRUE(next.currentAdvanceCount == c.left || next.currentAdvanceCount % strip == 0) << c.left;
        EXPECT_FALSE(next.dontStop) << c.left;
    }
}

// Whatever colour the caller asks for, the box is green, and a winning cell's indicator is that box.
TEST(QIM168WinBox, EveryWinBoxIsGreen) {
    Play play(PackConfig("game-QIM168"));
    WinCycle& winCycle = *play.game().MainStates.winCycle;
    const host::Tint red = Surface::GenerateColor(1, 1, 0, 0);
    winCycle.DrawWinIndicator(2, 1, 1, red, false, false);
    winCycle.DrawWinBox(2, 2, 1, red, false, false);
    EXPECT_EQ(play.Lines({"\"WinBox\"", " 1,0,1,0 "}).size(), 2u);
    EXPECT_THAT(play.Lines({"\"WinBox\"", " 1,1,0,0 "}), IsEmpty());
}

// The stack's movie is placed by the game: scaled over its reels from the top cell, a wild stack by its own scene, and
// unscaled at the strip's top without the switch.
TEST(QIM168SuperStack, TheMovieIsPlacedByTheScalingSwitchAndTheWildsScene) {
    struct Case {
        std::string symbol, extra, expected;
    };
    // Cells of 224 at x 160 + 224 per reel, rows from y 85; the reel window 672 high; movies 640 x 640.
    const Case cases[] = {
        {"AA", "", "\"AA_3Reels\" 160 85 -4 1.05 1.05 "},
        {"WC", "", "\"WC_3Reels\" 148 65 -4 1.1 1.05 "},
        {"AA", "[layout.PRESENTATION.ANIMATE]\nSCALE_UNCROPPED_SUPERSTACK_ANIMATION = \"FALSE\"\n", "\"AA_3Reels\" 160 85 -4 1 1 "},
    };
    for (const Case& c : cases) {
        Play play(PackConfig("game-QIM168", c.extra));
        play.session.Step();
        const SuperStack stack{.startReel = 1, .width = 3, .symbolName = c.symbol};
        SuperStackDrawingOf(play.game())
            .AnimateSuperStack(stack, Cat(c.symbol, "_3Reels"), std::nullopt, 2.0, 2.0, 30.0, 30.0, std::nullopt);
        EXPECT_THAT(play.Lines({c.expected}), Not(IsEmpty())) << c.symbol << " " << c.extra;
    }
}

// Off the phone the foreground is drawn over the background every frame; on the phone never.
TEST(QIM168Foreground, OnlyOffThePhone) {
    for (const std::string_view platform : {"TABLET/VRX", "SMARTPHONE/VRX"}) {
        Play play(PackConfig("game-QIM168"), platform);
        for (int frame = 0; frame < 3; ++frame) play.session.Step();
        EXPECT_EQ(play.Lines({"sprite \"Foreground\" 0 0 -25 1 1"}).empty(), platform == "SMARTPHONE/VRX") << platform;
    }
}

}  // namespace
}  // namespace rw::test
