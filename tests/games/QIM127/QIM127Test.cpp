#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "tests/common/BannerRotation.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// The main rotation opens with the pick's banner; the awarded banner stays out until a layer goes to it.
TEST(QIM127Banners, TheMainStageCyclesThreeBannersWithoutALogo) {
    Play play(PackConfig("game-QIM127"));
    BannerManager& banners = *play.game().BannerManager;
    EXPECT_THAT(BannerRotation(banners), ElementsAre("FGPickReveal", "FGSuperStackReels", "3InitiatesBanner"));
    ASSERT_TRUE(banners.GoTo("FGAwardedBanner", true));
    EXPECT_THAT(BannerRotation(banners), ElementsAre("FGPickReveal", "FGSuperStackReels", "3InitiatesBanner", "FGAwardedBanner"));
}

// The family's stage start goes to "LogoBanner", which this game lacks: the strip keeps the banner it shows.
TEST(QIM127Banners, TheFamilysGoToTheLogoFindsNoneAndTheStripStays) {
    Play play(PackConfig("game-QIM127"));
    BannerManager& banners = *play.game().BannerManager;
    banners.GoTo("3InitiatesBanner", false);
    EXPECT_FALSE(banners.GoTo("LogoBanner", false));
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "3InitiatesBanner");
}

// The free games keep the family's nine pair banners, none in the rotation until the pick shows its own.
TEST(QIM127Banners, TheFreeGamesHoldNinePairBannersAllDisabled) {
    Play play(PackConfig("game-QIM127"));
    const List<Banner>& bonus = play.game().BannerManager->Banners.at("Bonus");
    ASSERT_EQ(bonus.size(), 9u);
    EXPECT_EQ(bonus[1].tag, "FGBanner14");
    EXPECT_EQ(bonus[9].tag, "FGBanner36");
    for (const Banner& banner : bonus) EXPECT_FALSE(banner.enabled);
}

}  // namespace
}  // namespace rw::test
