/*
 * Plays the packed game and compares the banners it cycles, in order, at two bet levels of the
 * main stage and then in the free games.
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

// Three banners at the side bet's level 1; away from it the bet-level handler adds "VorpelBanner".
TEST(QIM152Banners, TheMainStageCyclesThreeBannersUntilTheVorpelBannerIsEnabled) {
    Play play(PackConfig("game-QIM152"));
    Game& game = play.game();
    // ElementsAre fixes both order and count, so an extra, missing or moved banner fails.
    EXPECT_THAT(BannerRotationAtBetLevel(game, 1), ElementsAre("LogoBanner", "EvenMoreWithMysteryTallex", "3InitiatesBanner"));
    EXPECT_THAT(BannerRotationAtBetLevel(game, 2),
                ElementsAre("LogoBanner", "EvenMoreWithMysteryTallex", "3InitiatesBanner", "VorpelBanner"));
}

TEST(QIM152Banners, TheFreeGamesCycleAllThreeOfTheFamilysBanners) {
    Play play(PackConfig("game-QIM152"));
    // Fatal on failure, because a rotation read outside the free games would say nothing about
    // their list.
    ASSERT_TRUE(play.Enter("free-games", "Bonus:idle"));
    EXPECT_THAT(BannerRotation(*play.game().BannerManager), ElementsAre("LogoBanner", "FreeGamesBonus", "EvenMoreWithMysteryTallex"));
}

}  // namespace
}  // namespace rw::test
