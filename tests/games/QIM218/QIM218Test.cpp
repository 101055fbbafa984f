/*
 * Plays the QIM218 pack and checks two things: the scales and background offsets in its active
 * settings, and the banners around a win. Each test builds its own Play, so no state passes
 * between them.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "tests/common/BannerRotation.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// One source size for statics and movies, so both scale alike; each stage's background scale follows its own bezel.
TEST(QIM218Settings, OneArtSourceSizeAndABezelForEachStage) {
    Play play(PackConfig("game-QIM218"));
    const Settings& settings = ActiveSettings(play.game());
    // 168 of 192 pixels is a scale of 0.875, and 224 of 256 across gives the same 0.875, so the
    // art keeps its proportions.
    EXPECT_DOUBLE_EQ(settings.verticalSymbolScale, 168.0 / 192);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, settings.verticalSymbolScale);
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, 224.0 / 256);
    EXPECT_DOUBLE_EQ(settings.scale->For("Main").y, 940.0 / 768);
    EXPECT_DOUBLE_EQ(settings.scale->For("Bonus").x, 1400.0 / 1024);
    EXPECT_EQ((*settings.backgroundOffsets).at("Main").y, -20);
    EXPECT_EQ((*settings.backgroundOffsets).at("Bonus").x, 20);
    EXPECT_TRUE(settings.symbolOffsets.empty());
}

TEST(QIM218Banners, AWinOfAHighSymbolHoldsItsWinBanner) {
    Play play(PackConfig("game-QIM218"));
    BannerManager& banners = *play.game().BannerManager;
    EXPECT_THAT(BannerRotation(banners), ElementsAre("LogoBanner", "3InitiatesBanner", "WinMore"));
    play.Start("m1-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    // The held banner is looked up through currentBanner, because the rotation itself is expected
    // to list the same three tags as before the win.
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "M1WinBanner");
    EXPECT_TRUE(banners.frozen);
    EXPECT_GT(banners.WIN_BANNER_QTY, 0);
    EXPECT_THAT(BannerRotation(banners), ElementsAre("LogoBanner", "3InitiatesBanner", "WinMore"));
}

}  // namespace
}  // namespace rw::test
