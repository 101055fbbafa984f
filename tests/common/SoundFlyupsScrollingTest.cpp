/*
 * Checks fly-ups that carry a picture across the stage, the beat count of a playing sound, and
 * texts that scroll through a window. Tests set the clock, run one update and compare the exact
 * draw lines in the log. Fly-ups move when UpdateAll is called directly, while scrolling texts
 * step with the event update. The callbacks are plain functions that write to shared storage, so
 * that storage is emptied before it is used.
 */
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Flyups.h"
#include "common/Library/ScrollingText.h"
#include "common/Library/Sound.h"
#include "tests/common/Presentation.h"

namespace rw::test {
namespace {

struct FlyupTest : PresentationTest {
    FlyupTest() {
        // This layer is the last number in each sprite's draw line.
        game.LYT.Set("LAYERS.SymbolAnimation", 7);
        testHost.main.sprites.insert("Life");
        testHost.main.movies.insert("Burst");
    }
    Flyup& flyup = *game.Flyup;
    std::vector<std::string> Draws() { return testHost.log.Starting("Main.Draw"); }
};

// Shared by the whole program, so a test has to set it to 0 before it counts.
int arrivals = 0;
void Arrive(Game&) {
    ++arrivals;
}

TEST_F(FlyupTest, TheCentreOfTheAssetTravelsInAStraightLine) {
    flyup.CreateNewFlyup({0, 0}, {100, 200}, {"Life", {40, 20}}, 2, *game.MainStage);
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Main.PlaySound Life"));
    // Half of the 2 s has passed, so the centre is at (50, 100). The draw position is the corner:
    // less half of 40 by 20, that is 30 and 90.
    testHost.now = 1;
    flyup.UpdateAll();
    EXPECT_THAT(Draws(), testing::ElementsAre("Main.DrawSprite Life 30 90 7"));
    testHost.now = 2;
    testHost.log.clear();
    flyup.UpdateAll();
    EXPECT_TRUE(Draws().empty()) << "an arrived asset is no longer drawn";
    EXPECT_TRUE(flyup.flyups.empty());
}

TEST_F(FlyupTest, OnArrivalTheCallbackRunsOnceAndTheBurstPlaysToItsEnd) {
    arrivals = 0;
    // A flight time of 0 lets the very first update arrive, without a single draw of the flying
    // asset.
    flyup.CreateNewFlyup({0, 0}, {100, 100}, {"Life", {40, 20}}, 0, *game.MainStage, 9, FlyupAsset{"Burst", {20, 20}},
                         Flyup::Arrival(Arrive));
    testHost.log.clear();
    // Five updates are more than the burst needs: its movie is drawn three times and the fly-up
    // then goes. The arrival must not run again in the updates while the burst plays.
    for (int frame = 0; frame < 5; ++frame) flyup.UpdateAll();
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Main.PlaySound Burst", "Main.RewindMovie Burst", "Main.DrawMovie Burst",
                                                         "Main.DrawMovie Burst", "Main.DrawMovie Burst"));
    EXPECT_TRUE(flyup.flyups.empty());
}

TEST_F(FlyupTest, ABurstWithoutAMovieDoesNotHoldItsFlyupForever) {
    // The first fly-up arrives and ends within the update that also has to draw the second.
    // Removing an entry during the walk must not skip the next one.
    flyup.CreateNewFlyup({0, 0}, {10, 10}, {"Life", {}}, 0, *game.MainStage, {}, FlyupAsset{"Missing", {}});
    flyup.CreateNewFlyup({0, 0}, {10, 10}, {"Life", {}}, 5, *game.MainStage);
    testHost.log.clear();
    flyup.UpdateAll();
    EXPECT_THAT(testHost.log.Starting("Main"),
                testing::ElementsAre("Main.PlaySound Missing", "Main.RewindMovie Missing", "Main.DrawSprite Life 0 0 7"))
        << "the burst's movie is asked for as any other, and the host's answer that it is done ends the fly-up";
    ASSERT_EQ(flyup.flyups.size(), 1);
    // The list counts from 1, and the second fly-up has moved up into the first place.
    EXPECT_EQ(flyup.flyups[1].flyTime, 5) << "the walk goes on past a removed fly-up";
}

TEST_F(FlyupTest, TheSizeOfAnAssetIsItsMoviesOrElseItsSprites) {
    EXPECT_EQ(flyup.GetAssetSize("Burst", *game.MainStage), (Point{200, 200}));
    EXPECT_EQ(flyup.GetAssetSize("Life", *game.MainStage), (Point{100, 100}));
    EXPECT_EQ(flyup.GetAssetSize("", *game.MainStage), (Point{}));
}

TEST_F(PresentationTest, TheBeatOfASound) {
    game.MainStage->GetSoundPosition = [](Surface&, std::string_view) { return 1250.0; };
    // 1250 ms at 500 ms a beat are 2.5 beats, so the third is under way; beats count from 1.
    EXPECT_EQ(game.Sound->GetCurrentBeat("Underscore", 500), 3);
    testHost.scene["SOUND/UNDERSCORE_BASE_BPM"] = "120";
    testHost.scene["SOUND/UNDERSCORE_BONUS_BPM"] = "90";
    EXPECT_EQ(game.Sound->GetCurrentUnderscoreBPM(), 120);
    EnterBonus();
    EXPECT_EQ(game.Sound->GetCurrentUnderscoreBPM(), 90);
}

// The progressive meters load the scrolling texts for themselves.
struct ScrollingTextTest : PresentationTest {
    // The module has to be loaded before the object is dereferenced. The comma keeps that order
    // inside the initialiser.
    ScrollingText& scrolling = (game.Load("Library/ScrollingText"), *game.ScrollingText);
    static inline std::vector<std::string> calls;

    static void Ended(Game&, std::string_view name, const List<EventValue>& arguments) {
        // The list counts from 1, so this is the first argument; a text triggered without
        // arguments notes just its name.
        calls.push_back(Cat("end ", name, arguments.empty() ? "" : Cat(" ", arguments[1].Int())));
    }
    void Frame(double now) {
        testHost.now = now;
        // Cleared after the clock is set and before the update, so Draws holds one frame only.
        testHost.log.clear();
        game.Event->Update();
    }
    std::vector<std::string> Draws() { return testHost.log.Starting("Main.DrawString"); }
    void SetUp() override { calls.clear(); }
};

TEST_F(ScrollingTextTest, ATextCrossesItsWindowOnceEachCycle) {
    scrolling.CreateScrollingTextObject("ScrollingTextMinor", {}, ScrollCallback(Ended));
    // 30 letters are 300 pixels wide on the test host.
    const std::string text(30, 'x');
    scrolling.TriggerScrollingText("ScrollingTextMinor", *game.MainStage, "Font", text, Rect{100, 50, 200, 80}, 3, 4, 10,
                                   List<EventValue>{7});
    EXPECT_TRUE(scrolling.IsScrolling("ScrollingTextMinor"));
    // The text enters at the window's right edge, 200, and covers the window's 100 pixels plus its
    // own 300 in a cycle of 4 s, so 100 a second. At 1 s it is at 100; at 4 s it is at -200, with
    // its end on the window's left edge.
    Frame(1);
    EXPECT_THAT(Draws(), testing::ElementsAre(Cat("Main.DrawString Font \"", text, "\" 100 50")));
    Frame(4);
    EXPECT_THAT(Draws(), testing::ElementsAre(Cat("Main.DrawString Font \"", text, "\" -200 50")));
    Frame(6);
    EXPECT_THAT(Draws(), testing::ElementsAre(Cat("Main.DrawString Font \"", text, "\" 0 50"))) << "the second cycle began at 4";
    // The total of 10 s is still inside the run; the end is noted only by an update after it, and
    // the argument 7 comes back with it.
    Frame(10);
    EXPECT_TRUE(calls.empty());
    Frame(10.5);
    EXPECT_THAT(calls, testing::ElementsAre("end ScrollingTextMinor 7"));
    EXPECT_FALSE(scrolling.IsScrolling("ScrollingTextMinor"));
    Frame(11);
    EXPECT_TRUE(Draws().empty());
}

TEST_F(ScrollingTextTest, RetriggeringRestartsWithoutTheEndCallbackAndCancellingCallsIt) {
    scrolling.CreateScrollingTextObject("Grand", {}, ScrollCallback(Ended));
    scrolling.CreateScrollingTextObject("Grand", {}, ScrollCallback(Ended));
    // The -1 sets no end, so at 100 s the text is still running when it is triggered again.
    scrolling.TriggerScrollingText("Grand", *game.MainStage, "Font", "WON", {}, 3, 4, -1);
    Frame(100);
    scrolling.TriggerScrollingText("Grand", *game.MainStage, "Font", "WON", {}, 3, 4, -1);
    EXPECT_TRUE(calls.empty());
    Frame(101);
    EXPECT_EQ(Draws().size(), 1u) << "one step a frame, though the name was created twice";
    // The callback runs within the cancelling call and does not wait for the next update.
    scrolling.CancelScrollingText("Grand");
    EXPECT_THAT(calls, testing::ElementsAre("end Grand"));
    Frame(102);
    EXPECT_TRUE(Draws().empty());
}

TEST_F(ScrollingTextTest, AnUnregisteredTextOrAMissingOneIsReported) {
    testHost.printed.clear();
    scrolling.TriggerScrollingText("Nameless", *game.MainStage, "Font", "WON", {}, 3, 4, -1);
    scrolling.SetFont("Other", "Font");
    scrolling.SetWindow("Other", {});
    // Unlike the two setters above it, this one reports nothing for a missing text, which is why
    // three lines are expected for four calls.
    scrolling.SetLayer("Other", 2);
    EXPECT_THAT(testHost.printed, testing::ElementsAre("Scrolling Text event \"Nameless\" has not been registered",
                                                       "Calling SetFont on a non-existing ScrollingText object: Other",
                                                       "Calling SetWindow on a non-existing ScrollingText object: Other"));
    Frame(1);
    EXPECT_TRUE(Draws().empty());
}

}  // namespace
}  // namespace rw::test
