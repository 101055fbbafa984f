/*
 * Boots the packed QIM112 game through Play and checks two things it sets up: which banners rotate
 * at which bet level, and how the symbol movies are placed and scaled. Each test makes its own
 * Play, so a bet level set in one does not carry into the other.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "host/Entry.h"
#include "tests/common/BannerRotation.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

TEST(QIM112Banners, MysteryTallexFollowsMoreStackedAndTheVorpelBannerJoinsAwayFromLevelOne) {
    Play play(PackConfig("game-QIM112"));
    Game& game = play.game();
    BannerManager& banners = *game.BannerManager;
    host::OnBetLevelChange(game, 1);
    EXPECT_THAT(BannerRotation(banners),
                ElementsAre("LogoBanner", "ActivateMysteryTallex", "3InitiatesBanner", "MoreStacked", "MysteryTallex"));
    // The same game goes from level 1 to 2, so this covers the change and not just a fresh start:
    // the five banners keep their order and the sixth joins at the end.
    host::OnBetLevelChange(game, 2);
    EXPECT_THAT(BannerRotation(banners),
                ElementsAre("LogoBanner", "ActivateMysteryTallex", "3InitiatesBanner", "MoreStacked", "MysteryTallex", "VorpelBanner"));
    EXPECT_THAT(banners.Banners.at("Bonus"),
                ElementsAre(Banner{"LogoBanner"}, Banner{"FreeGamesBonus"}, Banner{"EvenMoreWithMysteryTallex"}));
}

// The movies take the layout's scale, read as reals, in place of the cell's.
TEST(QIM112Settings, MoviesTakeTheLayoutsScaleInPlaceOfTheCells) {
    Play play(PackConfig("game-QIM112"));
    Settings& settings = *play.game().Settings_Definition;
    EXPECT_FALSE(settings.animationsShouldScale);
    EXPECT_TRUE(settings.animationsLayout);
    EXPECT_DOUBLE_EQ(settings.symbolAnimationScale.x, 1.25);
    EXPECT_TRUE(*settings.groupedPaylines);
    EXPECT_EQ(settings.banner->x, 0);
}

}  // namespace
}  // namespace rw::test
