// The game QIM242 on the development host: its settings record on the tumbling reels.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The win box's scales are taken before the symbol scales, from the same sizes.
TEST(QIM242Test, TheWinBoxScalesEqualTheSymbolScalesOnFourRows) {
    Play play(PackConfig("game-QIM242"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(settings.Keys.Number("horizontalWinboxScale"), settings.horizontalSymbolScale);
    EXPECT_EQ(settings.Keys.Number("verticalWinboxScale"), 168.0 / 256);
    EXPECT_EQ(settings.transitionOffset.y, -124);
    EXPECT_EQ(settings.backgroundDimensions.at("Main").SrcImageHeight, 768);
    EXPECT_EQ(settings.dividerHeight, 0);
    ASSERT_THAT(settings.reel, testing::SizeIs(5));
    EXPECT_THAT(settings.reel[5], testing::SizeIs(4));
}

// The main stage's banners cycle the four enabled ones in order; the free games' award banner shows once a layer goes to it.
TEST(QIM242Test, TheMainBannersCycleTheFourEnabledInOrder) {
    Play play(PackConfig("game-QIM242"));
    BannerManager& banners = *play.game().BannerManager;
    const auto shown = [&banners] { return banners.Current()[banners.currentBanner].tag; };
    std::vector<std::string> cycle;
    for (int banner = 0; banner < 5; ++banner, banners.Next()) cycle.push_back(shown());
    EXPECT_THAT(cycle, testing::ElementsAre("LogoBanner", "FGInitiatesBanner", "InitiatesTumbles", "MoreTumbles", "LogoBanner"));
    banners.GoTo("FGAwardedBanner", false);
    EXPECT_EQ(shown(), "FGAwardedBanner");
}

// Movies of 224 x 224 are drawn to fill cells of 224 x 168, not at the layout's scale of 1 that the five-by-four template
// would take.
TEST(QIM242Test, MoviesDrawAtTheScalesOfTheirSourceSize) {
    Play play(PackConfig("game-QIM242"));
    const AssetProperties movie = play.game().Symbol->GetAnimationProperties("M1Win");
    EXPECT_EQ(movie.scaleX, 1);
    EXPECT_EQ(movie.scaleY, 168.0 / 224);
}

}  // namespace
}  // namespace rw::test
