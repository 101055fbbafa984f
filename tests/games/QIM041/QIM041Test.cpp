#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The bonus record is the family's main one but for the symbol size; its movies scale as its statics, by 240 x 144 art.
TEST(QIM041Settings, TheBonusRecordTakesTheBonusSymbolSizeAndScalesMoviesAsStatics) {
    Play play(PackConfig("game-QIM041"));
    Game& game = play.game();
    Settings& main = *game.Settings_Definition;
    Settings& bonus = *game.BonusSettings_Definition;
    bonus.CalculateSettings(SegmentCounts(game, "Bonus"), "Bonus");
    EXPECT_EQ(main.symbolWidth, 224);
    EXPECT_EQ(bonus.symbolWidth, 216);
    EXPECT_EQ(bonus.symbolHeight, 150);
    EXPECT_DOUBLE_EQ(bonus.horizontalSymbolScale, 216.0 / 240);
    EXPECT_DOUBLE_EQ(bonus.horizontalAnimationScale, bonus.horizontalSymbolScale);
    EXPECT_DOUBLE_EQ(bonus.verticalAnimationScale, 150.0 / 144);
    EXPECT_EQ(bonus.dividerHeight, 0);
    EXPECT_TRUE(bonus.animationsLoop);
    EXPECT_EQ(bonus.backgroundY, -40);
    EXPECT_EQ(bonus.Keys.Number("lineDisplay.x"), 662);
    EXPECT_FALSE(bonus.doubleUpButton);
    // Each stage's background scale comes from its own bezel.
    EXPECT_DOUBLE_EQ(bonus.scale->For("Main").x, 1440.0 / 1024);
    EXPECT_DOUBLE_EQ(bonus.scale->For("Bonus").y, 900.0 / 768);
    EXPECT_DOUBLE_EQ(bonus.Cell(1, 2).y - bonus.Cell(1, 1).y, 150);
}

TEST(QIM041Settings, TheFreeSpinsPlayOnTheBonusRecord) {
    Play play(PackConfig("game-QIM041"), "TABLET/VRX");
    play.Start("bonus-win");
    ASSERT_TRUE(PlayRoundPicking(play, "Bonus:spin"));
    EXPECT_EQ(ActiveSettings(play.game()).symbolWidth, 216);
}

}  // namespace
}  // namespace rw::test
