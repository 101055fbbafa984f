/*
 * Checks which banners rotate on the main stage and in the bonus of QIM219, and that changes of
 * bet level leave the main rotation alone.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "host/Entry.h"
#include "tests/common/BannerRotation.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

TEST(QIM219Banners, EachStageCyclesItsOwnEnabledBanners) {
    Play play(PackConfig("game-QIM219"));
    Game& game = play.game();
    BannerManager& banners = *game.BannerManager;
    EXPECT_THAT(BannerRotation(banners), ElementsAre("LogoBanner", "YouChooseBanner", "3InitiatesBanner"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:idle"));
    EXPECT_THAT(BannerRotation(banners), ElementsAre("LogoBanner", "BonusReelsInPlay"));
    // Entry 3 of the bonus list is there but disabled, which is why the rotation above has only
    // two tags.
    EXPECT_FALSE(banners.Current()[3].enabled);
}

// The main list has no "VorpelBanner": a bet-level change leaves the rotation as it was.
TEST(QIM219Banners, ABetLevelChangeFindsNoVorpelBanner) {
    Play play(PackConfig("game-QIM219"));
    Game& game = play.game();
    // Both levels are set in one game, so a change left behind by level 2 would show at level 1.
    for (const int level : {2, 1})
        EXPECT_THAT(BannerRotationAtBetLevel(game, level), ElementsAre("LogoBanner", "YouChooseBanner", "3InitiatesBanner")) << level;
}

}  // namespace
}  // namespace rw::test
