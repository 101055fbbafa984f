/*
 * Boots one game against a test host and pins down the layout it publishes and the banners it
 * shows. The fixture gives the host its stage tags and scene values before booting, and the tests
 * read the results from the running game. The settings test compares the main stage's record with
 * the bonus stage's, while the banner tests check the main rotation and the entry into the free
 * games.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "tests/common/BannerRotation.h"
#include "tests/common/LayerTest.h"
#include "tests/families/QIM050/StageTags.h"

namespace rw::test {
namespace {

struct QIM197 : LayerGame {
    // This initializer boots the game while the fixture is being built, so each test body starts
    // with it running.
    Game& game = BootGame();

    Game& BootGame() {
        SetStageTags(testHost);
        testHost.SetScene({{"SYMBOL_ANIM_SCALE_MAIN/X", "1.1"},
                           {"SYMBOL_ANIM_SCALE_MAIN/Y", "1.05"},
                           {"GAME_BG/X", "-4"},
                           {"GAME_BG/Y", "-6"},
                           {"GAME_BG/WIDTH", "1440"},
                           {"GAME_BG/HEIGHT", "912"},
                           {"GAME_BG/IMGWIDTH", "1920"},
                           {"GAME_BG/IMGHEIGHT", "1216"}});
        return Boot({{"games/QIM197"}}, "16X9_4X5_SETTINGS", "16X9_4X5B_SETTINGS");
    }
};
struct QIM197Test : testing::Test, QIM197 {};

TEST_F(QIM197Test, BothStagesSpaceFullSizeCellsOverOneBackground) {
    // Taken by value, so the main stage's figures can still be compared after the bonus settings
    // are published.
    const Settings main = *game.Settings2;
    PublishSettings(game, "Bonus");
    const Settings bonus = *game.Settings2;
    for (const Settings* settings : {&main, &bonus}) {
        EXPECT_EQ(std::pair(settings->screen.width, settings->screen.height), std::pair(1440.0, 900.0));
        EXPECT_EQ(settings->dividerHeight, 0);
        EXPECT_TRUE(settings->animationsLayout);
        EXPECT_EQ(std::pair(settings->symbolImageWidth, settings->symbolImageHeight), std::pair(212.0, 144.0));
        EXPECT_EQ(std::pair(settings->horizontalAnimationScale, settings->verticalAnimationScale), std::pair(1.0, 1.0))
            << "the movies take the layout's animation scale";
        EXPECT_EQ(settings->backgroundOffsets->at("Main"), (Point{-4, -6}));
        EXPECT_EQ(settings->backgroundOffsets->at("Bonus"), (Point{-4, -6}));
        EXPECT_EQ(settings->BonusStageSymbolWidth, 171.0 / 191);
    }
    // The main record divides the scene's size by 1024 x 768, giving about 1.41 and 1.19. The
    // bonus record divides by the scene's image size: 1440 / 1920 and 912 / 1216 are both 0.75.
    EXPECT_EQ(main.scale->For("Bonus"), (Point{1440.0 / 1024, 912.0 / 768}));
    EXPECT_EQ(bonus.scale->For("Main"), (Point{0.75, 0.75})) << "the bonus record takes the image's own size";
    EXPECT_EQ(main.horizontalSymbolScale, 232.0 / 212);
    EXPECT_EQ(bonus.verticalSymbolScale, 138.0 / 144) << "no bonus factor on the scale";
    // The main pair is the one the fixture put in the scene, which holds no such entry for the
    // bonus.
    EXPECT_EQ(main.symbolAnimationScale, (Point{1.1, 1.05}));
    EXPECT_EQ(bonus.symbolAnimationScale, (Point{0.9, 0.8}));
    // Cells exactly a symbol and a divider apart, rows a symbol apart.
    EXPECT_EQ(main.Cell(3, 2).x, 130 + 2 * (232 + 10));
    EXPECT_EQ(main.Cell(3, 4).y - main.Cell(3, 3).y, 155);
    // Reels and rows count from 1, so reel 3 lies two steps of 216 past 180, at 612, and row 2 one
    // step of 138 below 140, at 278.
    EXPECT_EQ(bonus.Cell(3, 2).x, 180 + 2 * (208 + 8));
    EXPECT_EQ(bonus.Cell(3, 2).y, 140 + 138);
    ASSERT_TRUE(main.bonusReelStripStart);
    // The shift is 20 / 191 * 2.5, about 0.26, so the strip starts near 100.26.
    EXPECT_DOUBLE_EQ(main.bonusReelStripStart->x, 100 + (1 - 171.0 / 191) * 5 / 2);
    EXPECT_FALSE(bonus.bonusReelStripStart);
    EXPECT_EQ(main.Keys.Number("multFlyPos.x"), 745);
    EXPECT_EQ(bonus.Keys.Number("mult.scale"), 1.25);
}

TEST_F(QIM197Test, TheMainRotationLeavesOutTheBannersThatCodeBringsIn) {
    EXPECT_EQ(BannerRotation(*game.BannerManager),
              (std::vector<std::string>{"LogoBanner", "3InitiatesBanner", "CollectFGSF1", "LockedWildsBanner"}));
}

// Entered on the main cycle's fourth banner, the free games show their first, held, and a retrigger's awarded banner,
// which their list lacks, leaves it there.
TEST_F(QIM197Test, TheFreeGamesHoldTheirOneBannerFromTheStart) {
    BannerManager& banners = *game.BannerManager;
    // Banner positions count from 1. Starting at 4 makes the expected 1 below proof that entering
    // the bonus moved the position.
    banners.currentBanner = 4;
    game.Stage = game.BonusStage;
    banners.RestoreStage("Bonus");
    game.BonusUtility->OnStageStart();
    EXPECT_EQ(banners.currentBanner, 1);
    EXPECT_TRUE(banners.frozen);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "MultiplierBanner");
    banners.GoTo("FGAwardedBanner", true);
    // Time passes before the second look, so a late change of banner would show too.
    RunUntil(20);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "MultiplierBanner");
}

}  // namespace
}  // namespace rw::test
