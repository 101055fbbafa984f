/*
 * Checks the settings that this game computes from its layout and the celebration movie of its two
 * win cycles. Each test boots a game of its own through Play and reads the finished records. Only
 * the second test plays a round, and then looks for the movie among the drawn lines.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The layout's source sizes divide the scales; rows touch; movies take the computed scale and loop.
TEST(QIM008Settings, TheLayoutsSourceSizesDivideTheScalesAndRowsTouch) {
    Play play(PackConfig("game-QIM008"));
    Game& game = play.game();
    const Settings& settings = ActiveSettings(game);
    // A scale is the drawn cell over the source size. Here 224 / 240 and 168 / 180 both come to
    // about 0.933, so the symbols keep their proportions.
    EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, 224.0 / 240);
    EXPECT_DOUBLE_EQ(settings.verticalSymbolScale, 168.0 / 180);
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, 1);
    EXPECT_DOUBLE_EQ(settings.scale->For("Main").x, 1);
    EXPECT_DOUBLE_EQ(settings.scale->For("Bonus").y, 1);
    EXPECT_DOUBLE_EQ(settings.Cell(1, 2).y - settings.Cell(1, 1).y, 168);
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_FALSE(settings.animationsLayout);
    EXPECT_DOUBLE_EQ(settings.creditDisplay->x, 474);
    EXPECT_DOUBLE_EQ(settings.messageArea->center.y, 778);
    EXPECT_DOUBLE_EQ(settings.messageArea->right.x, 1337);
    EXPECT_DOUBLE_EQ(settings.banner->y, 18);
    EXPECT_FALSE(settings.autoPlayButton);
    EXPECT_DOUBLE_EQ(settings.Keys.Number("betMultiplierDisplay.x"), 762);
    // The movies' source size is the template's in this layout: another one divides the animation scales.
    Play other(PackConfig("game-QIM008", "[layout.ANIMATION_SOURCE]\nWIDTH = \"200\"\nHEIGHT = \"150\"\n"));
    const Settings& movies = ActiveSettings(other.game());
    // Both quotients are 1.12, against the horizontal 1 checked above, so scales that ignored the
    // overriding layout section would fail here.
    EXPECT_DOUBLE_EQ(movies.horizontalAnimationScale, 224.0 / 200);
    EXPECT_DOUBLE_EQ(movies.verticalAnimationScale, 168.0 / 150);
}

TEST(QIM008WinCycle, BothWinCyclesCelebrateWithCoins) {
    Play play(PackConfig("game-QIM008"), "TABLET/VRX");
    Game& game = play.game();
    EXPECT_EQ(game.MainStates.winCycle->CelebrationMovie, "MobileCelebration_Coins");
    EXPECT_EQ(game.BonusStates.winCycle->CelebrationMovie, "MobileCelebration_Coins");
    play.Settle("big-win");
    // A matching line proves that the movie is drawn, beyond being named in the win cycles.
    EXPECT_FALSE(play.Lines({"movie \"MobileCelebration_Coins\""}).empty());
}

}  // namespace
}  // namespace rw::test
