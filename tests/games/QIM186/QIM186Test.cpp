#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "games/QIM186/QIM186.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct QIM186 : LayerGame {
    Game& BootOn(std::string_view platform = "PROTOTYPE") {
        testHost.platform = std::string(platform);
        if (platform != "PROTOTYPE") testHost.subDirectory = "Mobile";
        testHost.SetScene({{"SYMBOL/WIDTH", "224"},
                           {"SYMBOL/HEIGHT", "224"},
                           {"SYMBOL/SRCWIDTH", "256"},
                           {"SYMBOL/SRCHEIGHT", "256"},
                           {"SYMBOL/SRCANIMWIDTH", "224"},
                           {"SYMBOL/SRCANIMHEIGHT", "224"},
                           {"BONUS_SYMBOL/WIDTH", "200"},
                           {"BONUS_SYMBOL/HEIGHT", "180"},
                           {"BONUS_SYMBOL/SRCWIDTH", "250"},
                           {"BONUS_SYMBOL/SRCHEIGHT", "240"},
                           {"BONUS_SYMBOL/SRCANIMWIDTH", "160"},
                           {"BONUS_SYMBOL/SRCANIMHEIGHT", "150"},
                           {"REELS_TOP_LEFT/X", "160"},
                           {"REELS_TOP_LEFT/Y", "85"},
                           {"BONUS_REELS_TOP_LEFT/X", "220"},
                           {"BONUS_REELS_TOP_LEFT/Y", "130"},
                           {"DIVIDER/WIDTH", "6"},
                           {"DIVIDER/HEIGHT", "9"},
                           {"GAME_FEATURE.FLY_UP/ENDX", "700"},
                           {"GAME_FEATURE.FLY_UP/ENDY", "900"},
                           {"GAME_FEATURE.PROGRESSIVE.LEVEL5/EASTERX", "40"}});
        return Boot(
            {{"features/SUPERSYMBOLS", {"Library/SuperSymbols", "MainUtility/MainDrawAboveSymbols", "BonusUtility/BonusDrawAboveSymbols"}},
             {"games/QIM186"}},
            "16X10_3X5_SETTINGS", "16X10_3X5_SETTINGS_BONUS");
    }
};
struct QIM186Test : testing::Test, QIM186 {
    Game& game = BootOn();
};

TEST_F(QIM186Test, EachStagePlacesItsCellsByItsOwnSymbolSizeAndCornerWithNoDividerRows) {
    const Settings main = *game.Settings2;
    PublishSettings(game, "Bonus");
    const Settings bonus = *game.Settings2;
    EXPECT_EQ(main.Cell(2, 3).x, 160 + 224 + 6);
    EXPECT_EQ(main.Cell(2, 3).y, 85 + 2 * 224) << "rows follow one another with no gap";
    EXPECT_EQ(main.dividerY[2], main.Cell(1, 2).y);
    EXPECT_EQ(bonus.Cell(2, 3).x, 220 + 200 + 6);
    EXPECT_EQ(bonus.Cell(2, 3).y, 130 + 2 * 180);
    EXPECT_EQ(bonus.horizontalSymbolScale, 200.0 / 250);
    EXPECT_EQ(bonus.verticalAnimationScale, 180.0 / 150);
    EXPECT_EQ(main.horizontalAnimationScale, 1);
    EXPECT_EQ(main.Keys.Number("flyUpEnd.y"), 132);
    EXPECT_EQ(main.Keys.Items("EasterEggAreas")[5].Number("x"), 40);
    EXPECT_EQ(main.Keys.Items("EasterEggAreas")[5].Number("width"), 912);
    EXPECT_EQ(main.Keys.Items("EasterEggAreas")[4].Number("height"), 112);
}

}  // namespace
}  // namespace rw::test
