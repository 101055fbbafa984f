#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Platform/Mobile/Mobile.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Rows at 0, 142 and 285 under a cell of 142.5 with no gap between them; the art scales by the layout's source sizes, the
// free games by their own bezel.
TEST(QIM225Settings, LayoutSizedArtOnWholeRowsWithTheirOwnBonusBezel) {
    Play play(PackConfig("game-QIM225"));
    const Settings& settings = ActiveSettings(play.game());
    const double top = settings.Cell(2, 1).y;
    EXPECT_EQ(settings.Cell(2, 2).y - top, 142);
    EXPECT_EQ(settings.Cell(2, 3).y - top, 285);
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_DOUBLE_EQ(settings.verticalSymbolScale, 142.5 / 180);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 142.5 / 168);
    EXPECT_DOUBLE_EQ(settings.scale->For("Bonus").y, 870.0 / 800);
    EXPECT_DOUBLE_EQ(settings.scale->For("Main").x, 1.0);
    EXPECT_EQ((*settings.backgroundOffsets).at("Bonus").y, 30);
    EXPECT_TRUE(settings.symbolOffsets.empty());
    EXPECT_EQ(std::pair(settings.totalSpins->x, settings.spinsPlayed->x), std::pair(242.0, 205.0));
    EXPECT_EQ(settings.denomButton->x, 1304);
}

// The current phone interface reads the feature indicator of -1: the bet option shows as a multiplier.
TEST(QIM225Settings, ThePhoneShowsTheMetersInTheFeatureStyle) {
    Play play(PackConfig("game-QIM225"), "SMARTPHONE/VRX");
    for (int frame = 0; frame < 3; ++frame) play.session.Step();
    EXPECT_EQ(play.game().Platform->UI->Ext<MobileUI>().PerLineTag, "common_MultiplierMeter");
}

}  // namespace
}  // namespace rw::test
