/*
 * Checks the family's settings and its banner lists, and what the start of the bonus does to those
 * banners. The fixture gives the host four rows and a scene of offsets before it boots, and the
 * tests compare the published values with those tags. The banner tests read each list as plain
 * strings of tag and state, so one comparison covers order, content and switches together.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Debug.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct QIM051 : LayerGame {
    Game& game = BootWithScenes();

    Game& BootWithScenes() {
        testHost.rows = 4;
        testHost.SetScene({{"SYMBOL/HEIGHT", "168"},
                           {"DIVIDER/HEIGHT", "6"},
                           {"SYMBOL_ANIM/XOFFSET", "-16.5"},
                           {"SYMBOL_ANIM/YOFFSET", "-12"},
                           {"OVERSIZED_SYMBOL_OFFSET/X", "3"},
                           {"OVERSIZED_SYMBOL_OFFSET/Y", "-87"},
                           {"OVERSIZED_SYMBOL_ANIM_OFFSET/X", "4"},
                           {"OVERSIZED_SYMBOL_ANIM_OFFSET/Y", "-80.5"},
                           {"SCATTER_OFFSET/X", "1.5"},
                           {"SCATTER_OFFSET/Y", "40"}});
        return Boot({{"families/QIM051"}}, "16X10_4X5_SETTINGS");
    }

    // Switched-off banners get " off" after their tag, so {"LogoBanner", false} reads "LogoBanner
    // off".
    std::vector<std::string> Tags(const BannerList& list) {
        std::vector<std::string> tags;
        for (const Banner& banner : list) tags.push_back(Cat(banner.tag, banner.enabled ? "" : " off"));
        return tags;
    }
};

struct QIM051Test : testing::Test, QIM051 {};

TEST_F(QIM051Test, TheSettingsAreTheTemplatesWithTheTallScatterAndTheMeterMoved) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(settings.dividerHeight, 0) << "though the scene has one";
    // Three rows of 168 make 504; with the scene's divider of 6 between them it would be 522.
    EXPECT_EQ(settings.Cell(1, 4).y - settings.Cell(1, 1).y, 3 * 168);
    EXPECT_EQ(settings.symbolAnimationOffset, (Point{-16.5, -12}));
    EXPECT_EQ(std::pair(settings.transitionOffset.x, settings.transitionOffset.y), std::pair(0.0, 0.0));
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_FALSE(settings.animationsLayout);
    EXPECT_EQ(std::tuple(settings.totalSpins->x, settings.spinsPlayed->x, settings.spinsMeter->x), std::tuple(205, 140, 50));
    EXPECT_EQ(std::tuple(settings.totalSpins->y, settings.spinsPlayed->y, settings.spinsMeter->y), std::tuple(27, 27, 10));
    EXPECT_EQ(std::tuple(settings.banner->x, settings.banner->y, *settings.banner->z), std::tuple(208, 0, 5));
    const SymbolOffset& b1 = settings.symbolOffsets.at("B1");
    EXPECT_EQ(*b1.offset, (Point{3, -87}));
    EXPECT_EQ(*b1.animationOffset, (Point{4, -80.5}));
    EXPECT_EQ(settings.Keys.Int("B1ImageHeight"), 343);
    EXPECT_EQ(settings.Keys.Number("scatterOffset.x"), 1.5);
    EXPECT_EQ(settings.Keys.Number("scatterOffset.y"), 40);
    EXPECT_EQ(std::pair(*settings.backgroundX, *settings.backgroundY), std::pair(0.0, -124.0));
}

TEST_F(QIM051Test, BothStagesAdvertiseTheScatterValues) {
    const BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(Tags(banners.MainBanners),
              (std::vector<std::string>{"LogoBanner", "3InitiatesBanner", "ScatterTallexBanner", "MoreScatterTallexBanner",
                                        "HigherScatterTallexBanner", "FGAwardedBanner off"}));
    EXPECT_EQ(Tags(banners.BonusBanners), (std::vector<std::string>{"logo", "MoreScatterTallex", "HigherScatterTallexValues"}));
}

// The bonus start names the main list's tags: on the family's own bonus list each is reported missing and nothing changes.
TEST_F(QIM051Test, TheBonusStartSwitchesOnlyTagsThatItsListHolds) {
    // The reports of missing tags are what the test counts, so they must not be suppressed.
    game.Debug->Flags.SuppressAssetWarnings = false;
    game.Stage = game.BonusStage;
    BannerManager& banners = *game.BannerManager;
    // Set so that the check at the end of this part can tell that the stage start releases it.
    banners.frozen = true;
    // A copy from before the call, to compare with the live list afterwards.
    const BannerList before = banners.Current();
    testHost.printed.clear();
    game.BonusUtility->OnStageStart();
    EXPECT_EQ(Tags(banners.Current()), Tags(before));
    EXPECT_EQ(std::count_if(testHost.printed.begin(), testHost.printed.end(),
                            [](const std::string& line) { return line.find("does not exist for stage \"Bonus\"") != std::string::npos; }),
              4);
    EXPECT_FALSE(banners.frozen);

    // A list that does hold the main tags, each switched the opposite way from what the start
    // should leave, so that all three have to change.
    banners.Current() = {{"FGAwardedBanner"}, {"3InitiatesBanner", false}, {"LogoBanner", false}};
    game.BonusUtility->OnStageStart();
    EXPECT_EQ(Tags(banners.Current()), (std::vector<std::string>{"FGAwardedBanner off", "3InitiatesBanner", "LogoBanner"}));
    // Counted from 1, this is LogoBanner, the last of the three.
    EXPECT_EQ(banners.currentBanner, 3);
}

}  // namespace
}  // namespace rw::test
