// The older advance count: each advance at its curve time whatever the speed, the count floored, and never fewer than the
// tallest reel (at least 3) and one more.
#include "tests/archive/Reels.h"

namespace rw::test {
namespace {

TEST_F(ArchiveReels, AdvanceCountsTakeTheBounceAtTheReelsSpeedAndRoundDown) {
    SpinnerConfig& config = *game.SpinnerConfig;
    struct Case {
        double length, delay, speed;
        bool bounce;
        int count;
    };
    for (const Case& c : {Case{2.0, 0.4, 1.0, false, 25}, Case{2.0, 0.4, 1.0, true, 21}, Case{3.0, 0.0, 0.5, false, 47},
                          Case{0.1, 0.0, 1.0, false, 4}, Case{2.0, 0.4, 2.0, false, 26}})
        EXPECT_EQ(config.CalculateAdvanceCount(c.length, c.delay, c.speed, c.bounce), c.count)
            << c.length << " " << c.delay << " " << c.speed << " " << c.bounce;

    testHost.reelRows = {3, 3, 5, 3, 3};
    EXPECT_EQ(config.CalculateAdvanceCount(0.1, 0, 1.0, false), 6) << "a reel of five segments raises the floor";
    testHost.reelRows = {};
    testHost.reels = 2, testHost.rows = 2;
    EXPECT_EQ(config.CalculateAdvanceCount(0.1, 0, 1.0, false), 4) << "short reels count as three high";

    config.states["Advance"] = {{0, 0.33, 0.67, 1.0, 0.1}};
    EXPECT_EQ(config.CalculateAdvanceCount(2.0, 0.4, 1.0, false), 14) << "the sums follow a replaced table";
}

TEST_F(ArchiveReels, AnAdvanceCountAtASpeedOfNothingIsRefused) {
    for (const double speed : {0.0, -1.0}) EXPECT_THROW(game.SpinnerConfig->CalculateAdvanceCount(2.0, 0, speed, false), Error) << speed;
}

}  // namespace
}  // namespace rw::test
