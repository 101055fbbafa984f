/*
 * Checks the sizes, offsets and scales in the active settings of game-QIM053, then plays a win to
 * see which symbol movie its win cycle draws.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

TEST(QIM053Settings, TheSixteenByNineTemplateOnTheSixteenByTenScreen) {
    Play play(PackConfig("game-QIM053"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(settings.screen.width, 1440);
    EXPECT_EQ(settings.symbolHeight, 168);
    EXPECT_EQ(settings.reelStripStart.y, 60);
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_FALSE(settings.animationsLayout);
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, 224.0 / 256);
    // The numerator is the symbol height checked above, so a movie 256 high shrinks to 0.65625 of
    // its height.
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 168.0 / 256);
    EXPECT_EQ(settings.totalWin->x, 725);
    EXPECT_EQ(settings.totalWin->y, 300);
    EXPECT_EQ(settings.FeatureIndicators, -1);
    EXPECT_EQ(std::pair(settings.transitionOffset.x, settings.transitionOffset.y), std::pair(0.0, 0.0));
    EXPECT_DOUBLE_EQ(settings.Keys.Number("verticalWinboxScale"), 0.8);
    // The scene's divider stays between rows, and each stage has its own background scale.
    EXPECT_EQ(settings.Cell(1, 2).y - settings.Cell(1, 1).y, 170);
    EXPECT_TRUE(settings.scale->stages.contains("Bonus"));
    // The screen width checked above is the numerator, which gives 1.40625.
    EXPECT_DOUBLE_EQ(settings.scale->For("Main").x, 1440.0 / 1024);
}

TEST(QIM053Settings, TheWinCyclePlaysTheSymbolsPlainMovies) {
    Play play(PackConfig("game-QIM053"));
    play.Start("plain-movies");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    // The state has only just been reached, so a few frames run to let its movies enter the trace.
    for (int frame = 0; frame < 5; ++frame) play.session.Step();
    // The closing quote keeps "M1" from matching "M1WinCycle", so the two checks stay independent.
    EXPECT_FALSE(play.Lines({"movie \"M1\""}).empty());
    EXPECT_TRUE(play.Lines({"movie \"M1WinCycle\""}).empty());
}

}  // namespace
}  // namespace rw::test
