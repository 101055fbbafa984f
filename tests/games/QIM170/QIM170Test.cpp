#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;

// The stack's movie is three rows by its reels: cut from the middle where cropping is on, the wild's whole; a width without
// its movie is no stack, and its cells animate alone.
TEST(QIM170SuperStacks, TheMovieIsNamedByTheWidthAndOnlyTheWildsIsWhole) {
    struct Case {
        std::string gaffe, movie;
        bool cropped;
    };
    const Case cases[] = {{"superstack-wide", "\"HP2_3x4\"", true}, {"superstack-wild", "\"WD1_3x3\"", false}};
    for (const Case& c : cases) {
        Play play(PackConfig("game-QIM170"));
        ASSERT_TRUE(play.Enter(c.gaffe, "Main:animate")) << c.gaffe;
        const std::vector<std::string> drawn = play.Lines({"movie", c.movie});
        ASSERT_THAT(drawn, Not(IsEmpty())) << c.gaffe;
        // The last two fields are the source and clip rectangles: a cut has a source.
        EXPECT_EQ(drawn.front().find(" - -") == std::string::npos, c.cropped) << drawn.front();
    }
    Play play(PackConfig("game-QIM170"));
    ASSERT_TRUE(play.Enter("superstack-without-movie", "Main:animate"));
    EXPECT_THAT(*play.game().MainUtility->stackMovies, IsEmpty());
    EXPECT_THAT(play.Lines({"movie \"HP1_3x"}), IsEmpty());
}

// The layout enables super stacks in neither stage and hides win boxes; the game shows both all the same.
TEST(QIM170SuperStacks, BothStagesFindStacksAndShowWinBoxesWhateverTheLayout) {
    Play play(PackConfig("game-QIM170"));
    Game& game = play.game();
    EXPECT_TRUE(game.MainUtility->stackMovies.has_value());
    EXPECT_TRUE(game.BonusUtility->stackMovies.has_value());
    EXPECT_TRUE(game.LYT.IsSet("WINCYCLE.SHOW_WINBOX"));
}

// A win banner's count in the free games is half the symbols, rounded down; the main stage keeps the whole count.
TEST(QIM170WinBanners, TheFreeGamesHalveTheCount) {
    Play play(PackConfig("game-QIM170"));
    Game& game = play.game();
    // HP3 on the cells, reel by reel along the top row and then down the last reel.
    const auto count = [&game](int cells) {
        host::Award award;
        award.type = 4;
        for (int cell = 0; cell < cells; ++cell) {
            const host::Cell at{.reel = std::min(cell, 4), .segment = std::max(cell - 4, 0)};
            award.involved.push_back(at);
            game.Utility().VisibleSymbols[at.reel + 1][at.segment + 1] = 4;
        }
        game.BannerManager->SetWinBanner(&award);
        return game.BannerManager->WIN_BANNER_QTY;
    };
    EXPECT_EQ(count(5), 5);
    ASSERT_TRUE(play.Enter("superstack-bonus", "Bonus:freeSpinMeterRollup"));
    EXPECT_EQ(count(6), 3);
    EXPECT_EQ(count(5), 2);
}

// Points and layers come from the INTERFACE tags and LAYERS, the art sizes from SYMBOL, the rest is the template's.
TEST(QIM170Settings, TheInterfaceTagsPlaceThePanel) {
    Play play(PackConfig("game-QIM170"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(settings.screen.width, 1366);
    EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, 216.0 / 256);
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, settings.horizontalSymbolScale);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 176.0 / 208);
    EXPECT_EQ(settings.reelStripStart, (Point{143, 70}));
    EXPECT_EQ(settings.messageArea->right.x, 1300);
    EXPECT_EQ(settings.messageArea->right.alignment, "right");
    EXPECT_EQ(settings.messageArea->right.z, 90);
    EXPECT_EQ(settings.totalSpins->z, 85);
    EXPECT_EQ(settings.retriggerCapFont->y, 450);
    EXPECT_EQ(settings.totalWin->y, 420);
    EXPECT_EQ(settings.Keys.Number("bannerFont.x"), 980);
    EXPECT_NEAR(settings.bonusReelStripStart->x, 82.2618, 1e-4);
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_FALSE(settings.autoPlayButton);
    EXPECT_FALSE(settings.leftGauge);
}

}  // namespace
}  // namespace rw::test
