#include "tests/common/Library/ReelFixture.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct ReelMotionTest : ReelTest {};

TEST_F(ReelMotionTest, AStartDelayHoldsTheReelStillThenItBucks) {
    SpinRecord& record = Record();
    record.splineTime = -0.2;
    record.lastUpdateTime = game.Utility().timer;
    for (int frame = 0; frame < 19; ++frame) {
        Step(record, 0.01);
        EXPECT_EQ(game.Reel->CalculateOffset(record), 0) << frame;
    }
    Step(record, 0.02);
    Step(record, 0.02);
    EXPECT_LT(game.Reel->CalculateOffset(record), 0);
    EXPECT_EQ(record.state, "BuckUp");
}

// A record that has not been stepped yet has no time to measure from: its first step counts one frame at its speed,
// however long the stage has run.
TEST_F(ReelMotionTest, TheFirstStepCountsOneFrameAtTheReelsSpeed) {
    SpinRecord& record = Record(30, "Advance");
    record.speed = 2;
    Step(record, 5);
    EXPECT_DOUBLE_EQ(record.splineTime, 2 * 0.0166667);
    EXPECT_EQ(record.lastUpdateTime, game.Utility().timer);
    Step(record, 0.01);
    EXPECT_NEAR(record.splineTime, 2 * 0.0166667 + 0.02, 1e-9);
}

TEST_F(ReelMotionTest, ALongFrameCompletesOneAdvanceAndKeepsTheRemainder) {
    SpinRecord& record = Record(30, "Advance");
    record.splineTime = 0.01;
    record.lastUpdateTime = game.Utility().timer;
    Step(record, 0.2);
    EXPECT_EQ(record.advances, 2);
    EXPECT_DOUBLE_EQ(record.splineTime, std::fmod(0.21, 0.057));
    EXPECT_EQ(record.state, "Advance");
}

TEST_F(ReelMotionTest, AnUnslammedReelPullsItsStripAndLandsOnIt) {
    SpinRecord& record = Record(30);
    std::vector<std::string> landing;
    record.OnReelLand = [](SpinRecord& self) { self.game.Print("land {}", self.advances); };
    record.OnSpinDone = [](SpinRecord& self) { self.game.Print("done"); };
    StepUntilDone(record);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Spinner:PullNewSymbol"), 29);
    // Strip position 29 lands in segment 1, and 30 waits above the window.
    EXPECT_THAT(visible, ElementsAre(129, 128, 127));
    EXPECT_THAT(above, ElementsAre(130));
    EXPECT_THAT(below, ElementsAre(126));
    events.erase(std::remove(events.begin(), events.end(), "Spinner:PullNewSymbol"), events.end());
    EXPECT_THAT(events, ElementsAre("ReelSpinnerBuckDown 1", "ReelSpinnerAdvance 1", "ReelSpinnerBounceDown 1", "ReelSpinnerBounceUp 1",
                                    "ReelSpinnerDone 1"));
    EXPECT_THAT(testHost.printed, Contains("land 30"));
    EXPECT_EQ(testHost.printed.back(), "done");
}

// A layer that changes what a state's end does keeps the common frame step: it is asked once per ended state, in order.
TEST_F(ReelMotionTest, EveryStateEndGoesThroughTheReelsEndStateMember) {
    SpinRecord& record = Record(3);
    game.Reel->EndState.Wrap(
        [](Previous<&Reel::EndState> previous, Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
            self.game.Print("end {}", record.state);
            previous(self, record, visible, above, below);
        });
    StepUntilDone(record);
    EXPECT_THAT(Printed("end "), ElementsAre("end BuckUp", "end BuckDown", "end Advance", "end Advance", "end BounceDown", "end BounceUp"));
}

TEST_F(ReelMotionTest, ASlamLeavesExactlyTheVisibleSegmentsToAdvanceOnce) {
    SpinRecord& record = Record(30);
    record.speed = 3;
    record.splineTime = -0.5;
    game.AnticipationHandler->antiTrigger = {true, true};
    game.Reel->AnimateStartTimer[2] = 1;
    game.Reel->Slam(record, visible, above, below);
    EXPECT_EQ(record.advances, 27);
    EXPECT_THAT(above, ElementsAre(127));
    EXPECT_EQ(record.splineTime, 0);
    EXPECT_EQ(record.speed, 1);
    EXPECT_TRUE(record.slammed);
    EXPECT_TRUE(game.AnticipationHandler->antiTrigger.empty());
    EXPECT_TRUE(game.Reel->AnimateStartTimer.empty());

    // A second slam in the same spin changes nothing.
    record.advances = 5;
    game.Reel->Slam(record, visible, above, below);
    EXPECT_EQ(record.advances, 5);
    record.advances = 27;

    StepUntilDone(record);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Spinner:PullNewSymbol"), 4);
    EXPECT_THAT(visible, ElementsAre(129, 128, 127));
}

TEST_F(ReelMotionTest, ASlamAfterLandingPullsTheSameSymbolAgain) {
    SpinRecord& record = Record(30);
    StepUntilDone(record);
    const Column landed = above;
    game.Reel->Slam(record, visible, above, below);
    EXPECT_EQ(record.advances, 30);
    EXPECT_EQ(above, landed);
}

TEST_F(ReelMotionTest, DontStopSpinsOnTwoStripEntriesAPassUntilItIsCleared) {
    SpinRecord& record = Record(6, "Advance");
    record.advances = 5;
    record.dontStop = true;
    record.lastUpdateTime = game.Utility().timer;
    // Each frame of 0.06 s is one pass of 0.057 s.
    Step(record, 0.06);
    EXPECT_EQ(record.advances, 7);
    Step(record, 0.06);
    EXPECT_EQ(record.advances, 9);
    EXPECT_EQ(record.state, "Advance");
    record.dontStop = false;
    Step(record, 0.06);
    EXPECT_EQ(record.state, "BounceDown");
}

TEST_F(ReelMotionTest, ReplacementShowsAPulledSymbolAsAnother) {
    SpinRecord& record = Record(5);
    record.advanceReelStrip = {5, 5, 7, 5, 5};
    record.replacementData = std::map<int, int>{{5, 12}};
    record.advances = 2;
    EXPECT_EQ(game.Reel->PullNewSymbol(record), 12);
    record.advances = 3;
    EXPECT_EQ(game.Reel->PullNewSymbol(record), 7);
    // Past the strip's end the pulls wrap round.
    record.advances = 7;
    EXPECT_EQ(game.Reel->PullNewSymbol(record), 12);
}

TEST_F(ReelMotionTest, AnUpwardReelPullsBelowAndMovesUpScreen) {
    SpinRecord& record = Record(30, "Advance");
    record.direction = "Up";
    record.splineTime = 0.03;
    EXPECT_LT(game.Reel->CalculateOffset(record), 0);
    game.Reel->ShiftSymbolMatrix(record, visible, above, below);
    EXPECT_THAT(above, ElementsAre(2));
    EXPECT_THAT(visible, ElementsAre(3, 4, 5));
    EXPECT_THAT(below, ElementsAre(101));

    // Any other direction neither moves nor pulls.
    record.direction = "Sideways";
    game.Reel->ShiftSymbolMatrix(record, visible, above, below);
    EXPECT_THAT(visible, ElementsAre(3, 4, 5));
    EXPECT_EQ(game.Reel->CalculateOffset(record), 0);
}

// The column moves before the pull: what the pull raises finds every other place already moved, in both directions and
// over columns of two above and two below.
TEST_F(ReelMotionTest, ThePullComesAfterTheColumnHasMoved) {
    SpinRecord& record = Record(30, "Advance");
    record.advances = 3;
    above = {10, 11}, visible = {2, 3, 4}, below = {5, 6};
    std::vector<std::string> seen;
    const auto text = [](const Column& list) {
        std::string joined;
        for (const int symbol : list) joined += Cat(joined.empty() ? "" : ",", symbol);
        return joined;
    };
    game.Event->Register("Spinner:PullNewSymbol", Callback::Capturing([&](Game&, const EventArgs&) {
                             seen.push_back(Cat(text(above), " ", text(visible), " ", text(below)));
                         }));
    game.Reel->ShiftSymbolMatrix(record, visible, above, below);
    record.direction = "Up";
    game.Reel->ShiftSymbolMatrix(record, visible, above, below);
    EXPECT_THAT(seen, ElementsAre("10,10 11,2,3 4,5", "10,11 2,3,4 5,5"));
    EXPECT_THAT(above, ElementsAre(10, 11));
    EXPECT_THAT(visible, ElementsAre(2, 3, 4));
    EXPECT_THAT(below, ElementsAre(5, 103));
}

TEST_F(ReelMotionTest, TheOffsetRunsFromTheFirstControlValueToTheLast) {
    SpinRecord& record = Record(30, "BuckDown");
    record.splineTime = -1;
    EXPECT_DOUBLE_EQ(game.Reel->CalculateOffset(record), -37.2);
    record.splineTime = 0.045;
    EXPECT_NEAR(game.Reel->CalculateOffset(record), -29.2455, 1e-9);
    record.splineTime = 5;
    EXPECT_NEAR(game.Reel->CalculateOffset(record), -29.2455, 1e-9);
    // A layer's segment of no time stands at its end.
    game.SpinnerConfig->states["BuckDown"][1].time = 0;
    record.splineTime = 0;
    EXPECT_NEAR(game.Reel->CalculateOffset(record), -29.2455, 1e-9);
}

// A layer may replace the whole table between two frames: the next offset follows the new one, not the entry found before.
TEST_F(ReelMotionTest, AReplacedMotionTableMovesTheNextOffset) {
    SpinRecord& record = Record(30, "BuckDown");
    record.splineTime = -1;
    EXPECT_DOUBLE_EQ(game.Reel->CalculateOffset(record), -37.2);
    MotionTable table = StandardMotion();
    table["BuckDown"][1].p1 = -0.5;
    game.SpinnerConfig->states = table;
    EXPECT_DOUBLE_EQ(game.Reel->CalculateOffset(record), -50);
    game.SpinnerConfig->states = StandardMotion();
    EXPECT_DOUBLE_EQ(game.Reel->CalculateOffset(record), -37.2);
}

// The curve's weights are the reel's members: a layer's own weight moves the offset.
TEST_F(ReelMotionTest, ALayersCurveWeightMovesTheOffset) {
    SpinRecord& record = Record(30, "BuckDown");
    record.splineTime = -1;
    game.Reel->B1 = [](Reel&, double lambda) { return lambda / 2; };
    EXPECT_DOUBLE_EQ(game.Reel->CalculateOffset(record), -18.6);
}

TEST_F(ReelMotionTest, ADisabledReelNeverMoves) {
    SpinRecord& record = Record(30, "Advance");
    record.isDisabled = true;
    EXPECT_TRUE(Step(record, 1));
    EXPECT_EQ(record.splineTime, 0);
    EXPECT_FALSE(record.lastUpdateTime);
}

TEST_F(ReelMotionTest, SymbolsAreCountedByIndexOrByBasicType) {
    EXPECT_EQ(game.Reel->NumOfSymOnReel({1, 2, 1}, 1), 2);
    game.MainStage->GetBasicSymbolType = [](GameStage&, int symbol) { return symbol % 10; };
    EXPECT_EQ(game.Reel->NumOfSymTypeOnReel({1, 11, 2}, 21), 2);
}

}  // namespace
}  // namespace rw::test
