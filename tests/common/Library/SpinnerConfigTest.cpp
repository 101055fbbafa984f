/*
 * Checks the spinner's timing arithmetic against a table of motion segments, from the table's
 * total times to the advance counts and offsets derived from them, including after a table entry
 * is replaced.
 */
#include "tests/common/Library/SpinnerFixture.h"

namespace rw::test {
namespace {

TEST_F(SpinnerTest, TheMotionTableSumsToItsStandardTimes) {
    const SpinnerConfig& config = *game.SpinnerConfig;
    EXPECT_DOUBLE_EQ(config.GetAdvanceTime(), 0.057);
    EXPECT_DOUBLE_EQ(config.GetBuckUpDownTime(), 0.2);
    EXPECT_DOUBLE_EQ(config.GetBounceUpDownTime(), 0.15);
    // Each state's curve runs on from where the one before it ended.
    for (const auto& [state, segments] : config.states)
        for (int segment = 2; segment <= segments.size(); ++segment) EXPECT_EQ(segments[segment].p1, segments[segment - 1].p4) << state;
    EXPECT_EQ(config.states.at("BounceDown").back().p4, config.states.at("BounceUp").front().p1);
}

TEST_F(SpinnerTest, AdvanceCountsFollowLengthDelayAndSpeedWithAFloor) {
    SpinnerConfig& config = *game.SpinnerConfig;
    struct Case {
        double length, delay, speed;
        bool bounce;
        int count;
    };
    // The expected counts fit the time left, less 0.15, over 0.057, rounded up: (2.0 - 0.8 - 0.15)
    // / 0.057 = 18.4 gives 19. The bounce flag takes off another 0.2, which gives 15. Short
    // lengths stop at 4.
    for (const Case& c : {Case{2.0, 0.8, 1.0, false, 19}, Case{2.0, 0.8, 1.0, true, 15}, Case{1.0, 0.8, 1.0, false, 4},
                          Case{2.0, 0.0, 2.0, false, 68}, Case{0.1, 0.8, 1.0, true, 4}})
        EXPECT_EQ(config.CalculateAdvanceCount(c.length, c.delay, c.speed, c.bounce), c.count)
            << c.length << " " << c.delay << " " << c.speed;
    // Offsets round up too but have no floor: 0.4 / 0.057 = 7.02 gives 8, and -0.1 / 0.057 = -1.75
    // gives -1.
    EXPECT_EQ(config.CalculateAdvanceOffset(0.4, 0, 1.0, true), 8);
    EXPECT_EQ(config.CalculateAdvanceOffset(0.1, 0.2, 1.0, false), -1);

    EXPECT_THROW(config.CalculateAdvanceCount(2.0, 0, 0, false), Error);

    // Taller reels raise the floor.
    testHost.rows = 6;
    EXPECT_EQ(config.CalculateAdvanceCount(0.5, 0, 1.0, false), 7);
}

TEST_F(SpinnerTest, ANewMotionTableChangesTheArithmetic) {
    SpinnerConfig& config = *game.SpinnerConfig;
    config.states["Advance"] = {{0, 0.33, 0.67, 1.0, 0.1}};
    EXPECT_EQ(config.CalculateAdvanceCount(2.0, 0.8, 1.0, false), 11);
    EXPECT_EQ(config.CalculateAdvanceOffset(0.4, 0, 1.0, false), 4);
}

}  // namespace
}  // namespace rw::test
