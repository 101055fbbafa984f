#include <gmock/gmock.h>

#include "common/MainStates/WinCycle.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The layout names the fireworks; a big win on a tablet celebrates with "MobileCelebration", in both stages' win cycles.
TEST(QIM072, TheWinCycleCelebratesWithThePhoneCelebrationWhateverTheLayoutNames) {
    Play play(PackConfig("game-QIM072"), "TABLET/VRX");
    play.Round("big-win");
    EXPECT_THAT(play.Lines({"movie \"MobileCelebration\""}), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(play.Lines({"MobileCelebration_Fireworks"}), testing::IsEmpty());
    Game& game = play.game();
    EXPECT_EQ(game.BonusStates.Slot<WinCycle>("winCycle")->CelebrationMovie, "MobileCelebration");
}

}  // namespace
}  // namespace rw::test
