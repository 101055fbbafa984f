/*
 * Checks the QIM005 family in three respects: the settings derived from the layout, the banner
 * lists, and the publisher layer loaded for the main stage. The settings and banner tests share a
 * fixture that writes the layout before it boots. The publisher test boots a game of its own for
 * each case, since platform and publisher are set on the host before the boot.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Platform.h"
#include "tests/common/BannerRotation.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct QIM005Test : LayerTest {
    Game& game = BootWithScenes();

    Game& BootWithScenes() {
        testHost.SetScene({{"BONUS_BEZEL/WIDTH", "2048"},
                           {"BONUS_BEZEL/HEIGHT", "768"},
                           {"WINBOX_SCALE/SCALEX", "1.1"},
                           {"WINBOX_SCALE/SCALEY", "0.9"},
                           {"BANNER_TEXT/X", "700"},
                           {"BANNER_TEXT/Y", "12"},
                           {"BANNER_TEXT/SCALE", "0.75"},
                           {"DIVIDER/HEIGHT", "6"}});
        return Boot({{"families/QIM005"}});
    }
};

TEST_F(QIM005Test, TheSettingsMoveOnlyTheBonusBackgroundToItsBezel) {
    const Settings& settings = *game.Settings2;
    // The bonus bezel of 2048 by 768 gives 2 by 1, which fits a base size of 1024 by 768.
    EXPECT_EQ(settings.scale->For("Bonus"), (Point{2, 1}));
    EXPECT_EQ(settings.scale->For("Main"), (Point{0, 0})) << "still measured on GAME_BEZEL, of no size here";
    // The layout says DIVIDER/HEIGHT 6, yet the setting stays 0, so the layout's height is not
    // taken over here.
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_EQ(std::pair(settings.horizontalAnimationScale, settings.verticalAnimationScale), std::pair(224.0 / 256, 224.0 / 256));
    // The win box scales and the banner font are looked up by their dotted key names, and must
    // arrive as the numbers that the layout holds as text.
    EXPECT_EQ(std::pair(settings.Keys.Number("horizontalWinboxScale"), settings.Keys.Number("verticalWinboxScale")), std::pair(1.1, 0.9));
    EXPECT_EQ(
        std::tuple(settings.Keys.Number("bannerFont.x"), settings.Keys.Number("bannerFont.y"), settings.Keys.Number("bannerFont.scale")),
        std::tuple(700.0, 12.0, 0.75));
    EXPECT_TRUE(settings.doubleUpButton.has_value()) << "the template's buttons stay";
    EXPECT_EQ(std::pair(settings.banner->x, settings.banner->y), std::pair(200.0, 0.0)) << "the template's banner too";
}

TEST_F(QIM005Test, OnlyTheMainBannerListIsTheFamilys) {
    BannerManager& banners = *game.BannerManager;
    // The flag says whether a banner is in the rotation at first. The six win banners start
    // outside it.
    EXPECT_EQ(EntriesOf(banners.MainBanners), (BannerEntries{{"LogoBanner", true},
                                                             {"Banner1", true},
                                                             {"Banner2", true},
                                                             {"VorpelBanner", true},
                                                             {"LGWinBanner", false},
                                                             {"A1WinBanner", false},
                                                             {"B1WinBanner", false},
                                                             {"C1WinBanner", false},
                                                             {"D1WinBanner", false},
                                                             {"E1WinBanner", false}}));
    // List counts from 1, so this is the first entry.
    EXPECT_EQ(banners.BonusBanners[1].tag, "LogoBanner") << "the framework's";
}

// QEP, DURNA and NWQ have their layer in VRX's folder, as the bonus list has it; off the touch screens nothing changes.
TEST(QIM005Publisher, TheMainStageLoadsThePublishersLayerLast) {
    struct Case {
        std::string platform, publisher, last;
    };
    // Only the first element names Case. That fixes the element type of the initialiser list, and
    // the plain braces after it then build a Case too. An empty last means that no publisher layer
    // is expected.
    for (const Case& c : {Case{"SMARTPHONE", "VRX", "Publisher/VRX/PUBLISHER_VRX"},
                          {"TABLET", "QEP", "Publisher/VRX/PUBLISHER_VRX"},
                          {"SMARTPHONE", "DURNA", "Publisher/VRX/PUBLISHER_VRX"},
                          {"SMARTPHONE", "NWQ", "Publisher/VRX/PUBLISHER_VRX"},
                          {"TABLET", "RAZ", "Publisher/RAZ/PUBLISHER_RAZ"},
                          {"PROTOTYPE", "VRX", ""}}) {
        // A fresh game for each case keeps the layers of one platform out of the next.
        LayerGame test;
        test.testHost.platform = c.platform;
        test.testHost.publisher = c.publisher;
        if (c.platform != "PROTOTYPE") test.testHost.subDirectory = "MOBILE";
        Game& game = test.Boot({{"families/QIM005"}});
        const List<std::string>& main = game.Platform->Overloads["Main"];
        // True when either publisher layer stands anywhere in the list, not just at its end, so
        // the PROTOTYPE case proves that neither was loaded at all.
        const bool published = std::ranges::find(main, "Publisher/VRX/PUBLISHER_VRX") != main.end() ||
                               std::ranges::find(main, "Publisher/RAZ/PUBLISHER_RAZ") != main.end();
        // With an expected layer, only the last place counts: main[main.size()] is the last entry
        // because List counts from 1. With none expected, the conditional never indexes the list,
        // so an empty one would do no harm.
        EXPECT_EQ(c.last.empty() ? !published : main[main.size()] == c.last, true) << c.platform << "/" << c.publisher;
    }
}

}  // namespace
}  // namespace rw::test
