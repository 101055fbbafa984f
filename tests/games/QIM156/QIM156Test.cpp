#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Rows on whole pixels under a cell of 172.5, movies scaled by each direction's own source size, and the bonus stage's
// scale from its own bezel.
TEST(QIM156Settings, LayoutSizedArtOnWholeRowsWithABezelForEachStage) {
    Play play(PackConfig("game-QIM156"));
    Game& game = play.game();
    const Settings& settings = ActiveSettings(game);
    const double top = settings.Cell(1, 1).y;
    EXPECT_EQ(settings.Cell(1, 2).y - top, 172);
    EXPECT_EQ(settings.Cell(1, 3).y - top, 345);
    EXPECT_NE(settings.horizontalAnimationScale, settings.verticalAnimationScale);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 172.5 / 336);
    const Point bonus = settings.scale->For("Bonus");
    EXPECT_DOUBLE_EQ(bonus.x, 1360.0 / 1024);
    EXPECT_DOUBLE_EQ(bonus.y, 860.0 / 768);
    EXPECT_EQ((*settings.backgroundOffsets).at("Bonus").y, 20);
    EXPECT_EQ(settings.backgroundDimensions.at("Main").SrcImageWidth, 1440);
    EXPECT_TRUE(settings.symbolOffsets.empty());
    EXPECT_EQ(settings.FeatureIndicators, -1);
    EXPECT_EQ(settings.totalSpins->x, 242);
    EXPECT_EQ(settings.totalSpins->y, 27);
    EXPECT_EQ(settings.denomButton->x, 1304);
}

// On a tablet the interface takes the feature style: the bet option as a multiplier and the per-line meter labelled so.
TEST(QIM156Settings, TouchScreensShowTheMetersInTheFeatureStyle) {
    Play play(PackConfig("game-QIM156"), "TABLET/VRX");
    for (int frame = 0; frame < 3; ++frame) play.session.Step();
    EXPECT_EQ(play.game().Platform->UI->Ext<MobileUI>().PerLineTag, "common_MultiplierMeter");
}

}  // namespace
}  // namespace rw::test
