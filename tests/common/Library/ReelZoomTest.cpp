/*
 * Drives the reel zoom by hand: an event such as Mainidle:Start sets a target and a delay, and
 * frames at chosen times then move the live settings toward that target. The fixture gives the
 * settings and the layout the same resting geometry, plus a larger zoomed one, so expected values
 * lie on a straight line between the two. Each test fires its event first and runs frames
 * afterwards, because the frames that follow the event time the glide.
 */
#include "common/Library/Events.h"
#include "common/Library/ReelZoom.h"
#include "common/Library/Settings.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

struct ReelZoomTest : GameTest {
    ReelZoomTest() {
        if (!game.specialFunction) game.specialFunction = game.Make<SpecialFunctions>();
        testHost.scene = {{"REELS_TOP_LEFT/X", "100"}, {"REELS_TOP_LEFT/Y", "50"}, {"SYMBOL/WIDTH", "200"}, {"SYMBOL/HEIGHT", "200"}};
        Settings& settings = *game.Settings2;
        settings.reelStripStart = {100, 50};
        settings.symbolWidth = settings.symbolHeight = 200;
        settings.dividerWidth = 10;
        // Movies of their own size, so that each scale shows which size it divides by.
        settings.symbolAnimationWidth = 320;
        settings.symbolAnimationHeight = 400;
        settings.CalculateSettings({3, 3, 3, 3, 3});
        game.LYT.Set("PRESENTATION.REELS_ZOOM", Tree::Table());
        Tree zoom = game.LYT.Section("PRESENTATION.REELS_ZOOM");
        zoom.Set("SHOULD_ZOOM", true);
        zoom.Set("ZOOM_TIME", 0.5);
        zoom.Set("TIME_BEFORE_ZOOM", 5);
        zoom.Set("REELS_TOP_LEFT.X", 50);
        zoom.Set("REELS_TOP_LEFT.Y", 20);
        zoom.Set("SYMBOL.WIDTH", 250);
        zoom.Set("SYMBOL.HEIGHT", 300);
    }

    ReelZoom& zoom() { return game.ShadowStates.at("ReelZoom")->As<ReelZoom>(); }
    const Settings& settings() { return *game.Settings2; }

    void FrameAt(double now) {
        // The clock is set before the update, which places the glide by it.
        testHost.now = now;
        game.specialFunction->Update();
    }
};

TEST_F(ReelZoomTest, IdleWaitsThenGlidesToTheZoomedGeometryAndASpinGlidesBack) {
    game.Event->Trigger("Mainidle:Start");
    FrameAt(0);
    FrameAt(4.9);
    EXPECT_EQ(settings().reelStripStart.x, 100);
    // The wait ends at 5 and the glide takes 0.5, so 5.25 is halfway: x has gone from 100 to 75
    // and the cell from 200 by 200 to 225 by 250.
    FrameAt(5.25);
    EXPECT_DOUBLE_EQ(settings().reelStripStart.x, 75);
    EXPECT_DOUBLE_EQ(settings().symbolHeight, 250);
    EXPECT_DOUBLE_EQ(settings().reel[2][1].x, 75 + 225 + 10);
    EXPECT_DOUBLE_EQ(settings().horizontalSymbolScale, 225.0 / 256);
    EXPECT_DOUBLE_EQ(settings().verticalSymbolScale, 250.0 / 256);
    EXPECT_DOUBLE_EQ(settings().horizontalAnimationScale, 225.0 / 320);
    EXPECT_DOUBLE_EQ(settings().verticalAnimationScale, 250.0 / 400);
    // The glide ended at 5.5. A late frame lands exactly on the target, and the finished run
    // leaves the table.
    FrameAt(5.6);
    EXPECT_EQ(settings().reelStripStart, (Point{50, 20}));
    EXPECT_EQ(settings().symbolWidth, 250);
    EXPECT_TRUE(game.specialFunction->GetspecialFunctionTable().empty());

    // The glide back has no wait, and ends on the layout's own items read afresh.
    testHost.scene["REELS_TOP_LEFT/X"] = "90";
    game.Event->Trigger("Mainspin:Start");
    // The trigger came at 5.6, but the glide counts from this frame: 6.25 is halfway from 50 to
    // 90, which gives 70.
    FrameAt(6);
    FrameAt(6.25);
    EXPECT_DOUBLE_EQ(settings().reelStripStart.x, 70);
    FrameAt(6.6);
    EXPECT_EQ(settings().reelStripStart, (Point{90, 50}));
    EXPECT_EQ(settings().symbolHeight, 200);
    EXPECT_EQ(settings().dividerX[2], 100 + 200);
}

TEST_F(ReelZoomTest, ASpinHalfwayThroughTheGlideReturnsFromWhereItStands) {
    game.Event->Trigger("Mainidle:Start");
    FrameAt(0);
    FrameAt(5.25);
    game.Event->Trigger("Mainspin:Start");
    // This frame starts the way back from 75, so 0.25 later x is halfway to 100, at 87.5.
    FrameAt(5.25);
    EXPECT_DOUBLE_EQ(zoom().Start.Reel.x, 75);
    FrameAt(5.5);
    EXPECT_DOUBLE_EQ(settings().reelStripStart.x, 87.5);
}

TEST_F(ReelZoomTest, ASpinDuringTheIdleWaitEndsAtOnce) {
    game.Event->Trigger("Mainidle:Start");
    FrameAt(0);
    game.Event->Trigger("Mainspin:Start");
    FrameAt(1);
    EXPECT_TRUE(game.specialFunction->GetspecialFunctionTable().empty());
    EXPECT_EQ(settings().reelStripStart.x, 100);
}

TEST_F(ReelZoomTest, WithoutTheSwitchNothingMovesButTheTargetsFollow) {
    game.LYT.Set("PRESENTATION.REELS_ZOOM.SHOULD_ZOOM", false);
    game.Event->Trigger("Bonusidle:Start");
    FrameAt(10);
    FrameAt(20);
    EXPECT_EQ(settings().reelStripStart.x, 100);
    // The idle event fills End and ZoomDelay from the section even with the switch off; the spin
    // event puts back the resting height and no delay.
    EXPECT_EQ(zoom().End.Symbol.height, 300);
    EXPECT_EQ(zoom().ZoomDelay, 5);
    game.Event->Trigger("Bonusspin:Start");
    EXPECT_EQ(zoom().End.Symbol.height, 200);
    EXPECT_EQ(zoom().ZoomDelay, 0);
    // A game that never zooms need not have the section.
    game.LYT.Erase("PRESENTATION.REELS_ZOOM");
    EXPECT_NO_THROW(game.Event->Trigger("Mainidle:Start"));
}

}  // namespace
}  // namespace rw::test
