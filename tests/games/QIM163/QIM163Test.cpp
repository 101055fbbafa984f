#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

std::vector<std::string> Tags(const List<Banner>& banners) {
    std::vector<std::string> tags;
    for (const Banner& banner : banners) tags.push_back(banner.tag + (banner.enabled ? "" : " off"));
    return tags;
}

// The main list is the common one; the free games' lacks the game-feature banner.
TEST(QIM163Banners, TheFreeGamesHaveNoGameFeatureBanner) {
    Play play(PackConfig("game-QIM163"));
    const BannerManager& banners = *play.game().BannerManager;
    EXPECT_THAT(Tags(banners.Banners.at("Main")), ElementsAre("LogoBanner", "3InitiatesBanner", "FGAwardedBanner off", "VorpelBanner off"));
    EXPECT_THAT(Tags(banners.Banners.at("Bonus")), ElementsAre("LogoBanner", "FGBanner", "FGAwardedBanner off"));
}

// The symbol scales and the reels' corner follow the layout's scenes, so another layout changes them with no change here.
TEST(QIM163Settings, TheSourceSizesAndTheCornerComeFromTheLayout) {
    struct Case {
        std::string extra;
        double staticScale, animationScale, x, y;
    };
    const Case cases[] = {
        {"", 192.0 / 240, 192.0 / 288, 132, 90},
        {"[layout.SYMBOL.STATIC]\nWIDTH = \"192\"\nHEIGHT = \"166\"\n[layout.SYMBOL.ANIMATION]\nWIDTH = \"96\"\nHEIGHT = \"83\"\n"
         "[layout.REELS_TOP_LEFT]\nX = \"100\"\nY = \"70\"\n",
         1, 2, 100, 70},
    };
    for (const Case& c : cases) {
        Play play(PackConfig("game-QIM163", c.extra));
        const Settings& settings = ActiveSettings(play.game());
        EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, c.staticScale) << c.extra;
        EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, c.animationScale) << c.extra;
        EXPECT_DOUBLE_EQ(settings.reelStripStart.x, c.x) << c.extra;
        EXPECT_DOUBLE_EQ(settings.Cell(1, 1).y, c.y) << c.extra;
    }
}

}  // namespace
}  // namespace rw::test
