/*
 * Checks the bonus geometry that this game's settings carry as an extension beside the main cells,
 * and the banner lists of both stages. The first test calculates the settings, reads cells,
 * dividers and scales, compares the main scales with those that a symbol movie gets, and then
 * calculates again. Cells are indexed from 1, reel first and row second.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "games/QIM012/QIM012.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The bonus geometry steps by its smaller cells and its own dividers, without gaps between rows, from (147, 95); each
// calculation makes it anew with the main cells.
TEST(QIM012Settings, TheBonusGeometryStepsByItsOwnCellsFromItsOwnStart) {
    Play play(PackConfig("game-QIM012"));
    Game& game = play.game();
    Settings& settings = *game.Settings_Definition;
    settings.CalculateSettings(SegmentCounts(game, "Main"), std::nullopt);
    const BonusGeometry& bonus = settings.Ext<BonusGeometry>();
    ASSERT_EQ(bonus.bonusReel.size(), 5);
    ASSERT_EQ(bonus.bonusReel[1].size(), 4);
    EXPECT_DOUBLE_EQ(bonus.bonusReel[1][1].x, 147);
    EXPECT_DOUBLE_EQ(bonus.bonusReel[1][1].y, 95);
    // Two steps of 207.64 + 8 from 147 put the third reel at 578.28. Three rows of 138.725 without
    // a divider put the fourth row at 511.175.
    EXPECT_DOUBLE_EQ(bonus.bonusReel[3][1].x, 147 + 2 * (207.64 + 8));
    EXPECT_DOUBLE_EQ(bonus.bonusReel[1][4].y, 95 + 3 * 138.725);
    // A divider takes the 8 before its reel: with the second reel at 362.64, its divider starts at
    // 354.64.
    EXPECT_DOUBLE_EQ(bonus.bonusDividerX[2], bonus.bonusReel[2][1].x - 8);
    EXPECT_EQ(bonus.bonusDividerY.size(), 4);
    EXPECT_DOUBLE_EQ(bonus.bonusSymbolScale.x, 207.64 / 256);
    EXPECT_DOUBLE_EQ(bonus.winBoxScale.y, 155.0 / 144);
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, 232.0 / 256);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 155.0 / 166);
    // The symbol movies play at that computed scale, not at the layout's.
    const AssetProperties movie = game.Symbol->GetAnimationProperties("M1Win");
    EXPECT_DOUBLE_EQ(movie.scaleX, 232.0 / 256);
    EXPECT_DOUBLE_EQ(movie.scaleY, 155.0 / 166);
    EXPECT_DOUBLE_EQ(settings.Cell(1, 2).y - settings.Cell(1, 1).y, 155);
    EXPECT_DOUBLE_EQ(settings.creditMeter->y, 694);
    EXPECT_DOUBLE_EQ(settings.denomButton->x, 1184);
    EXPECT_FALSE(settings.informationMeter);
    EXPECT_TRUE(settings.backgroundClipping);
    settings.CalculateSettings(SegmentCounts(game, "Main"), std::nullopt);
    // The extension is fetched again because the calculation has made it anew. A count of five,
    // not ten, shows that the reels were not appended to the earlier ones.
    EXPECT_EQ(settings.Ext<BonusGeometry>().bonusReel.size(), 5);
}

TEST(QIM012Banners, BothStagesShowTheLogoAlone) {
    Play play(PackConfig("game-QIM012"));
    const BannerManager& banners = *play.game().BannerManager;
    EXPECT_EQ(banners.MainBanners, BannerList{{"LogoBanner"}});
    EXPECT_EQ(banners.BonusBanners, BannerList{{"LogoBanner"}});
}

}  // namespace
}  // namespace rw::test
