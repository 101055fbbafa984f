#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The variant A1 shows its own win banner with the count in its basic symbol's font; a win without a banner of its own
// keeps the font that the last banner set.
TEST(QIM003Banners, AVariantCountsInItsBasicSymbolsFontAndAWinWithoutABannerKeepsTheFont) {
    Play play(PackConfig("game-QIM003"));
    Game& game = play.game();
    BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(banners.BannerFont, "BannerFont");
    play.Start("variant-banner");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    EXPECT_EQ(banners.WIN_BANNER_TYPE, "M1");
    EXPECT_EQ(banners.WIN_BANNER_QTY, 3);
    EXPECT_EQ(banners.BannerFont, "M1BannerFont");
    EXPECT_FALSE(play.Lines({"sprite \"A1WinBanner\""}).empty());
    EXPECT_FALSE(play.Lines({"string \"M1BannerFont\" \"3\""}).empty());

    host::Award plain;
    plain.type = 3;
    plain.involved = {{0, 0}, {1, 0}, {2, 0}};
    banners.SetWinBanner(&plain);
    EXPECT_EQ(banners.WIN_BANNER_TYPE, "M2");
    EXPECT_EQ(banners.WIN_BANNER_QTY, 0);
    EXPECT_EQ(banners.BannerFont, "M1BannerFont");
}

}  // namespace
}  // namespace rw::test
