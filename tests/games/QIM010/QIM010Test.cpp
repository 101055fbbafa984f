/*
 * Checks that the main and the bonus stage keep separate settings records, and which banners their
 * lists hold. The first test publishes both records, runs one set of expectations over a table
 * with a row for each stage, and ends with single values that the table leaves out.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Each stage's record reads its own layout tags and holds background entries of its own stage alone.
TEST(QIM010Settings, EachStageHasARecordOfItsOwnTagsAndOfItsStageAlone) {
    Play play(PackConfig("game-QIM010"));
    Game& game = play.game();
    Settings& main = *game.Settings_Definition;
    Settings& bonus = *game.BonusSettings_Definition;
    // Main is published last, so the expectations on the bonus record also show that it survives
    // the publishing of the other stage. The references above are taken beforehand and need both
    // records to stay in place.
    PublishSettings(game, "Bonus");
    PublishSettings(game, "Main");
    struct Case {
        Settings* record;
        const char* own;
        const char* other;
        double width, x, divider;
    };
    for (const Case& c : {Case{&main, "Main", "Bonus", 232, 120, 10}, {&bonus, "Bonus", "Main", 208, 180, 8}}) {
        const Settings& s = *c.record;
        EXPECT_DOUBLE_EQ(s.screen.width, 1440) << c.own;
        EXPECT_DOUBLE_EQ(s.symbolWidth, c.width) << c.own;
        EXPECT_DOUBLE_EQ(s.Cell(1, 1).x, c.x) << c.own;
        // The second reel starts one cell and one divider after the first: 120 + 232 + 10 = 362 on
        // the main stage, 180 + 208 + 8 = 396 on the bonus stage.
        EXPECT_DOUBLE_EQ(s.Cell(2, 1).x, c.x + c.width + c.divider) << c.own;
        EXPECT_DOUBLE_EQ(s.Cell(1, 2).y - s.Cell(1, 1).y, s.symbolHeight) << c.own;
        EXPECT_TRUE(s.scale->stages.contains(c.own)) << c.own;
        EXPECT_FALSE(s.scale->stages.contains(c.other)) << c.own;
        EXPECT_FALSE(s.scale->pair) << c.own;
        EXPECT_FALSE(s.backgroundOffsets->contains(c.other)) << c.own;
        EXPECT_DOUBLE_EQ(s.scale->stages.find(c.own)->second.x, 1440.0 / 1024) << c.own;
        EXPECT_TRUE(s.animationsLayout) << c.own;
        EXPECT_DOUBLE_EQ(s.horizontalAnimationScale, 1) << "no animation scale is computed";
    }
    EXPECT_DOUBLE_EQ(main.symbolAnimationScale.x, 1.04);
    EXPECT_DOUBLE_EQ(bonus.symbolAnimationScale.x, 0.93);
    EXPECT_TRUE(main.bonusReelStripStart);
    EXPECT_FALSE(bonus.bonusReelStripStart);
    EXPECT_DOUBLE_EQ(main.Keys.Number("bonusDividerWidth"), 8.75);
    EXPECT_DOUBLE_EQ(*bonus.BonusStageSymbolWidth, 171.0 / 191);
    EXPECT_DOUBLE_EQ(bonus.Keys.Number("horizontalWinboxScale"), 0.8);
}

TEST(QIM010Banners, BothStagesShowTheLogoAlone) {
    Play play(PackConfig("game-QIM010"));
    const BannerManager& banners = *play.game().BannerManager;
    // Comparing whole lists catches an extra banner as well as a missing logo.
    EXPECT_EQ(banners.MainBanners, BannerList{{"LogoBanner"}});
    EXPECT_EQ(banners.BonusBanners, BannerList{{"LogoBanner"}});
}

}  // namespace
}  // namespace rw::test
