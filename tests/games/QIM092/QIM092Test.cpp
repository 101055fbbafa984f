// The game QIM092 on the development host: the family's record read axis by axis, with the torrik destinations, and the
// bonus stage's own reels and backgrounds.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Each test loads the pack with a few layout keys overridden, then compares the published settings
// with fixed numbers, so a changed default in the pack shows up here too. Settings2 points at
// whichever record is current: the main one after loading, the bonus one once PublishSettings has
// run. Both tests first assert by address that they hold the intended record, since every later
// check would otherwise read the wrong stage.
TEST(QIM092, TheMainRecordRaisesThePanelAndCarriesTheTorrikDestinations) {
    Play play(PackConfig("game-QIM092", "[layout.TORRIK_DESTINATION_4]\nX = \"630\"\nY = \"55\"\n"));
    Game& game = play.game();
    const Settings& main = *game.Settings2;
    ASSERT_EQ(&main, game.Settings_Definition.get());
    // Destinations count from 1 and the keys from 12, so the overridden TORRIK_DESTINATION_4
    // arrives as torrikSymbol15 (12 + 4 - 1), while torrikSymbol12 keeps its own x.
    for (int n = 12; n <= 19; ++n) EXPECT_TRUE(main.Keys.Has(Cat("torrikSymbol", n, ".y"))) << n;
    EXPECT_EQ(main.Keys.Number("torrikSymbol15.x"), 630);
    EXPECT_EQ(main.Keys.Number("torrikSymbol15.y"), 55);
    EXPECT_EQ(main.Keys.Number("torrikSymbol12.x"), 100);
    EXPECT_EQ(main.creditDisplay->y, 705);
    EXPECT_EQ(main.messageArea->left.y, 648);
    EXPECT_EQ(main.denomButton->x, 1250);
    EXPECT_EQ(main.dividerHeight, 0);
    EXPECT_EQ(main.horizontalSymbolScale, 1) << "the image size equals the drawn size";
    EXPECT_EQ(main.verticalSymbolScale, 1);
    for (const std::string stage : {"Main", "Bonus"}) {
        EXPECT_EQ(main.backgroundDimensions.at(stage).SrcImageWidth, 1440) << stage;
        EXPECT_EQ(main.backgroundOffsets->at(stage).x, 0) << stage;
    }
    EXPECT_EQ(main.Cell(1, 2).y - main.Cell(1, 1).y, 224) << "no gap between rows";
    EXPECT_EQ(main.Cell(1, 1).x, 160);
}

TEST(QIM092, TheBonusRecordHasItsOwnReelsAndBezels) {
    Play play(PackConfig("game-QIM092", "[layout.GAME_BEZEL_BONUS]\nX = \"20\"\nWIDTH = \"1400\"\nSRCWIDTH = \"1200\"\n"));
    Game& game = play.game();
    // Must come before the reference below is bound, which would otherwise name the main record.
    PublishSettings(game, "Bonus");
    const Settings& bonus = *game.Settings2;
    ASSERT_EQ(&bonus, game.BonusSettings_Definition.get());
    EXPECT_EQ(bonus.Cell(1, 1).x, 180);
    EXPECT_EQ(bonus.Cell(1, 1).y, 95);
    EXPECT_EQ(bonus.Cell(1, 2).y - bonus.Cell(1, 1).y, 224) << "the main record's spacing";
    EXPECT_EQ(bonus.backgroundDimensions.at("Main").SrcImageWidth, 1024) << "the main bezel's";
    // Width and source width are overridden with different values, 1400 and 1200, so reading one
    // in place of the other fails.
    EXPECT_EQ(bonus.backgroundDimensions.at("Bonus").Width, 1400);
    EXPECT_EQ(bonus.backgroundDimensions.at("Bonus").SrcImageWidth, 1200);
    EXPECT_EQ(bonus.backgroundOffsets->at("Bonus").x, 20);
    EXPECT_EQ(bonus.spinsPlayed->x, 192);
    EXPECT_DOUBLE_EQ(bonus.Keys.Number("symbolAnimationOffsets.animationOffset.x"), 0.9);
    EXPECT_EQ(bonus.Keys.Number("torrikSymbol19.x"), game.Settings_Definition->Keys.Number("torrikSymbol19.x"));
}

}  // namespace
}  // namespace rw::test
