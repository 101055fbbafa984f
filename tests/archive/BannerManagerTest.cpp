// The older banner manager: five seconds a banner, drawn at its own size, and a wild counted as the award's own symbol.
#include <gmock/gmock.h>

#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

struct ArchiveBanners : testing::Test {
    ArchiveGame archive;
    TestHost& testHost = archive.testHost;
    Game& game = Boot();
    BannerManager& banners = *game.BannerManager;

    Game& Boot() {
        testHost.tags["PRESENTATION"].Set("BANNER_INTERVAL", "2");
        return archive.Boot();
    }
    std::string Shown() { return banners.Current()[banners.currentBanner].tag; }
    // Frames a tenth of a second apart, up to that time, with the fade of each.
    std::vector<double> RunTo(double until) {
        std::vector<double> alphas;
        while (testHost.now + 0.05 < until) {
            testHost.now += 0.1;
            banners.Update();
            alphas.push_back(banners.alpha);
        }
        return alphas;
    }
};

// How many frames start the fade again.
int Restarts(const std::vector<double>& alphas) {
    int restarts = 0;
    for (std::size_t frame = 1; frame < alphas.size(); ++frame) restarts += alphas[frame] < alphas[frame - 1];
    return restarts;
}

TEST_F(ArchiveBanners, AStaticBannerStaysFiveSecondsAndFadesInAgainWheneverItsTimeIsUp) {
    EXPECT_EQ(banners.interval, 5) << "whatever the layout says";
    banners.Current() = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}};
    RunTo(5);
    EXPECT_EQ(Shown(), "LogoBanner");
    RunTo(5.1);
    EXPECT_EQ(Shown(), "3InitiatesBanner");
    EXPECT_NEAR(banners.alpha, 0.1, 1e-9);

    banners.EnableBanner("LogoBanner", false);
    const std::vector<double> alone = RunTo(16);
    EXPECT_EQ(Shown(), "3InitiatesBanner");
    EXPECT_EQ(Restarts(alone), 2) << "the one enabled banner of three fades in again every interval";

    // Disabled while shown, it gives way once its time is up, though only one other is enabled.
    banners.EnableBanner("FGAwardedBanner", true);
    banners.EnableBanner("3InitiatesBanner", false);
    RunTo(21.1);
    EXPECT_EQ(Shown(), "FGAwardedBanner");
    EXPECT_LT(banners.alpha, 1);

    banners.GoTo("LogoBanner", true);
    const std::vector<double> frozen = RunTo(27);
    EXPECT_EQ(Shown(), "LogoBanner");
    EXPECT_EQ(Restarts(frozen), 1) << "frozen, the banner stays, and its fade starts again all the same";

    banners.Current() = {{"LogoBanner"}};
    banners.frozen = false;
    EXPECT_EQ(Restarts(RunTo(40)), 0) << "a list of one never moves on";
}

// The shared assets have no banner font here: the framework's would write the count on the stage's.
TEST_F(ArchiveBanners, BannersDrawWithTheCountOnTheSharedAssets) {
    game.LYT.Set("LAYERS.Banners", 12);
    banners.Current() = {{"LogoBanner"}, {"M1WinBanner"}};
    banners.WIN_BANNER_QTY = 3;
    banners.GoTo("M1WinBanner", true);
    testHost.log.clear();
    banners.Draw();
    EXPECT_THAT(testHost.log.lines, ElementsAre("Main.DrawSprite M1WinBanner 200 0 12", "Slot.DrawString BannerFont \"3\" 0 0"));
    const host::SpriteDraw& sprite = testHost.main.spriteDrawn["M1WinBanner"];
    EXPECT_EQ(std::tuple(sprite.scaleX, sprite.scaleY), std::tuple(1.0, 1.0)) << "its own size";
    EXPECT_EQ(sprite.color, host::Tint(host::Color{1, 1, 1, 1})) << "frozen, at full opacity";
    EXPECT_FALSE(sprite.source);
    const host::StringDraw& count = testHost.slot.stringDrawn["3"];
    EXPECT_EQ(std::tuple(count.layer, count.alignment, count.color), std::tuple(12, host::Align::Right, host::Tint()));
}

// A wild counts as many as the award's own symbol has wilds, whatever the wild itself is worth; a cell outside the window
// counts for nothing.
TEST_F(ArchiveBanners, TheWinBannerCountsAWildAsTheAwardsOwnSymbol) {
    banners.Current() = {{"LogoBanner", false}, {"M1WinBanner"}};
    game.MainStage->GetWildMultiple = [](GameStage&, int symbol) { return symbol == 2 ? 3 : 7; };
    Grid<int>& visible = game.MainUtility->VisibleSymbols;
    visible = Grid<int>::Filled(5, List<int>::Filled(3, 2));
    visible[2][2] = 0;
    host::Award award{.type = 2, .involved = {{0, 1}, {1, 1}, {2, 1}, {7, 1}, {0, 0}}};

    banners.SetWinBanner(&award);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 5) << "1 + 3 for the wild + 1; the cell off the reels and the second group count nothing";
    EXPECT_EQ(Shown(), "M1WinBanner");
    EXPECT_TRUE(banners.frozen);
    EXPECT_FALSE(banners.Current()[2].enabled);

    // No win banner for the symbol, and the banner shown disabled: the logo, released.
    award.type = 3;
    banners.SetWinBanner(&award);
    EXPECT_EQ(Shown(), "LogoBanner");
    EXPECT_FALSE(banners.frozen);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 0);
}

}  // namespace
}  // namespace rw::test
