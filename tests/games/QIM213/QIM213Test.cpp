#include <gmock/gmock.h>

#include "common/Game.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Each of the three cells of every reel plays that reel's stop as it lands.
TEST(QIM213Sounds, EveryCellOfAReelSoundsItsStop) {
    Play play(PackConfig("game-QIM213"));
    play.Round("no-win");
    for (int reel = 1; reel <= 5; ++reel) EXPECT_EQ(play.Lines({Cat("PlaySound \"ReelStop", reel, "\"")}).size(), 3u) << reel;
}

// Over a family that sounds a column at its bottom cell only, the game's rule stands: no segment lands silently.
TEST(QIM213Sounds, TheRuleReplacesALayerBelowThatSoundsOneSegment) {
    Play play(PackConfig("family-QIM075-independent",
                         "layers = [\"common\", \"features/INDEPENDENTREELS\", \"families/QIM075\", \"games/QIM213\"]\n"));
    IndependentSpinner& spinner = IndependentSpinnerOf(play.game());
    for (int segment = 1; segment <= 4; ++segment) EXPECT_EQ(spinner.GetReelStopSound(3, segment), "ReelStop3") << segment;
}

}  // namespace
}  // namespace rw::test
