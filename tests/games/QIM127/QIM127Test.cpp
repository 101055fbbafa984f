#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "families/QIM119/QIM119.h"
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

// In the free games the strip holds the picked pair's banner; back in the main stage the family's stage start goes to
// "LogoBanner", which this game lacks, and the strip cycles its three banners again, unheld.
TEST(QIM127Banners, TheFreeGamesHoldThePickedPairAndTheMainStripCyclesAgainAfter) {
    Play play(PackConfig("game-QIM127"));
    Game& game = play.game();
    BannerManager& banners = *game.BannerManager;
    play.Start("bonus");
    ASSERT_TRUE(PlayRoundPicking(play, "Bonus:idle"));
    const HighLowPick& pick = HighLowPickOf(game);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, Cat("FGBanner", pick.HiSymbol, pick.LoSymbol));
    EXPECT_TRUE(banners.frozen);
    EXPECT_THAT(BannerRotation(banners), ElementsAre(Cat("FGBanner", pick.HiSymbol, pick.LoSymbol)));
    ASSERT_TRUE(PlayRoundPicking(play));
    ASSERT_EQ(game.StageName(), "Main");
    EXPECT_FALSE(banners.frozen);
    EXPECT_THAT(BannerRotation(banners), ElementsAre("FGPickReveal", "FGSuperStackReels", "3InitiatesBanner"));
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
