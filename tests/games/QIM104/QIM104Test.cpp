#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "host/Entry.h"
#include "tests/common/BannerRotation.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// The lists as they start, before the host sets a bet level; then three banners at bet level 1, with "VorpelBanner" after
// "MoreStacked" at any other level.
TEST(QIM104Banners, TheBetLevelPutsTheVorpelBannerIntoTheMainRotationAwayFromLevelOne) {
    Play play(PackConfig("game-QIM104"));
    Game& game = play.game();
    EXPECT_EQ(EntriesOf(game.BannerManager->MainBanners),
              (BannerEntries{
                  {"Logo", true}, {"12SymbolsTrigger", true}, {"MoreStacked", true}, {"VorpelBanner", false}, {"FGAwardedBanner", false}}));
    EXPECT_THAT(BannerRotationAtBetLevel(game, 1), ElementsAre("Logo", "12SymbolsTrigger", "MoreStacked"));
    EXPECT_THAT(BannerRotationAtBetLevel(game, 3), ElementsAre("Logo", "12SymbolsTrigger", "MoreStacked", "VorpelBanner"));
}

// The framework's fall-back to "LogoBanner" finds none here: the banner shown stays, unfrozen.
TEST(QIM104Banners, TheFallBackToLogoBannerFindsNoneAndTheShownBannerStays) {
    Play play(PackConfig("game-QIM104"));
    BannerManager& banners = *play.game().BannerManager;
    banners.GoTo("MoreStacked", false);
    EXPECT_FALSE(banners.GoTo("LogoBanner", false));
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "MoreStacked");
    EXPECT_FALSE(banners.frozen);
}

TEST(QIM104Banners, TheFreeSpinsCycleTheLogoAndSuperStacks) {
    Play play(PackConfig("game-QIM104"));
    Game& game = play.game();
    ASSERT_TRUE(play.Enter("awarded", "Bonus:idle"));
    EXPECT_THAT(BannerRotation(*game.BannerManager), ElementsAre("Logo", "SuperStacks"));
}

}  // namespace
}  // namespace rw::test
