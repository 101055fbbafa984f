#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Behind a winning cell the main stage shows the plain background, and the free spins the picked major's: each bonus
// win cycle follows the pick that led into it.
TEST(QIM007WinCycle, TheFreeSpinsShowThePickedMajorsBackgroundAndTheMainStageThePlainOne) {
    Play play(PackConfig("game-QIM007"), "TABLET/VRX");
    Game& game = play.game();
    play.Round("small-win");
    EXPECT_EQ(game.MainStates.winCycle->BackgroundOverlayAsset, "GameBackground");
    EXPECT_FALSE(play.Lines({"sprite \"GameBackground\""}).empty());
    play.trace.clear();
    play.Start("major");
    ASSERT_TRUE(PlayRoundPicking(play, "Bonus:winCycle"));
    play.session.Step();
    EXPECT_EQ(PBMajorOf(game).pickSymbol, "M2");
    EXPECT_EQ(game.BonusStates.winCycle->BackgroundOverlayAsset, "GameBackgroundM2");
    EXPECT_FALSE(play.Lines({"sprite \"GameBackgroundM2\""}).empty());
}

}  // namespace
}  // namespace rw::test
