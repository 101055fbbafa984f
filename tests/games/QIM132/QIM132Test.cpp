#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "tests/common/BannerRotation.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

TEST(QIM132Banners, EachStageCyclesTheWaysBannerSecond) {
    Play play(PackConfig("game-QIM132"));
    BannerManager& banners = *play.game().BannerManager;
    EXPECT_THAT(BannerRotation(banners), ElementsAre("LogoBanner", "1024WaysBanner", "3InitiatesBanner", "SandrelBonus"));
    EXPECT_THAT(banners.Banners.at("Bonus"),
                ElementsAre(Banner{"SandrelBonus"}, Banner{"1024WaysBanner"}, Banner{"LogoBanner"}, Banner{"MultiplierBanner", false}));
}

// Free games whose wilds carry no multipliers cycle three banners, from "SandrelBonus", and never bring up the multiplier one.
TEST(QIM132Banners, FreeGamesWithoutWildMultipliersNeverShowTheMultiplierBanner) {
    Play play(PackConfig("game-QIM132"));
    BannerManager& banners = *play.game().BannerManager;
    play.Start("choice-no-multipliers");
    ASSERT_TRUE(PlayRoundPicking(play, "Bonus:idle"));
    EXPECT_THAT(BannerRotation(banners), ElementsAre("SandrelBonus", "1024WaysBanner", "LogoBanner"));
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "SandrelBonus");
    // The first free spin's end finds no wild multipliers: the banner stays out of the rotation.
    ASSERT_TRUE(play.Until("Bonus:spin"));
    while (play.session.StateName() == "Bonus:spin") play.session.Step();
    EXPECT_FALSE(banners.Banners.at("Bonus")[4].enabled);
    EXPECT_NE(banners.Current()[banners.currentBanner].tag, "MultiplierBanner");
}

}  // namespace
}  // namespace rw::test
