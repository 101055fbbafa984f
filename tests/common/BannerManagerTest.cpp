/*
 * Plays the banner strip of a booted game against a recording test host: the tests set up the live
 * list, move the host's clock, call the manager, then read the entry shown, its fade and the calls
 * that reached the host. The interval is 5 throughout, and list positions count from 1, so
 * Current()[4] is the fourth entry. Timed changes, jumps, movies and win banners all move the same
 * currentBanner, and the frozen flag tells whether it is held.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Debug.h"
#include "host/PayStart.h"
#include "tests/common/Presentation.h"

namespace rw::test {

// Prints the banners' tags and flags.
inline void PrintTo(const Banner& banner, std::ostream* out) {
    *out << banner.tag << (banner.enabled ? "" : " (disabled)");
}

namespace {

struct BannerTest : PresentationTest {
    BannerManager& banners = *game.BannerManager;

    BannerTest() {
        game.LYT.Set("LAYERS.Banners", 12);
        banners.interval = 5;
    }
    // Frames a tenth of a second apart, up to that time.
    void RunTo(double until) {
        while (testHost.now + 0.05 < until) Frame(testHost.now + 0.1);
    }
    std::string Shown() { return banners.Current()[banners.currentBanner].tag; }
    void Frame(double now) {
        testHost.now = now;
        banners.Update();
    }
};

TEST_F(BannerTest, TheCommonListsAreLoadedWithTheirPristineCopies) {
    EXPECT_EQ(banners.Current(), (BannerList{{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}}));
    EXPECT_EQ(banners.Banners["Bonus"], banners.InitBonusBanners);
    // EnableBanner changes the live list alone. RestoreStage puts the untouched copy back, so the
    // fourth entry is disabled again as it was loaded.
    banners.EnableBanner("VorpelBanner", true);
    banners.RestoreStage("Main");
    EXPECT_FALSE(banners.Current()[4].enabled) << "enabling lasts one visit of the stage";
}

TEST_F(BannerTest, TwoEnabledStaticBannersTakeTurnsAndFadeIn) {
    // RunTo stops within half a frame of its target, so the rounding of added tenths costs no
    // frame. At 5 the clock is not yet past the interval; the frame at 5.1 makes the change and
    // already holds a tenth of the fade.
    RunTo(5);
    EXPECT_EQ(Shown(), "LogoBanner");
    RunTo(5.1);
    EXPECT_EQ(Shown(), "3InitiatesBanner") << "the first change comes once the clock is past the interval";
    EXPECT_NEAR(banners.alpha, 0.1, 1e-9);
    RunTo(5.6);
    EXPECT_NEAR(banners.alpha, 0.6, 1e-9);
    RunTo(10);
    EXPECT_EQ(banners.alpha, 1);
    RunTo(10.2);
    EXPECT_EQ(Shown(), "LogoBanner") << "the disabled banners are skipped";

    // Even in mid-fade the current banner is the one sprite drawn; the banner it replaced gets no
    // call. The log is cleared first so that it holds this Draw alone.
    testHost.log.clear();
    banners.alpha = 0.25;
    banners.Draw();
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Main.DrawSprite LogoBanner 200 0 12"));
}

// A jump starts the interval again: the next change comes an interval after it.
TEST_F(BannerTest, AJumpRestartsTheInterval) {
    // Without the jump the change would come just after 5. Jumping at 3 moves it to just after 8,
    // so 7.5 still shows the target and 8.2 the next enabled entry.
    RunTo(3);
    banners.GoTo("3InitiatesBanner", false);
    RunTo(7.5);
    EXPECT_EQ(Shown(), "3InitiatesBanner");
    RunTo(8.2);
    EXPECT_EQ(Shown(), "LogoBanner");

    // A jump to a disabled banner enables it, so that cycling comes back to it.
    banners.GoTo("FGAwardedBanner", false);
    EXPECT_TRUE(banners.Current()[3].enabled);
    EXPECT_EQ(banners.CheckEnabledBanners(), 3);
}

TEST_F(BannerTest, OneEnabledBannerNeverChanges) {
    banners.EnableBanner("3InitiatesBanner", false);
    RunTo(5.3);
    EXPECT_EQ(banners.alpha, 1) << "past the interval its fade does not start again";
    for (const double now : {7.0, 20.0}) Frame(now);
    EXPECT_EQ(Shown(), "LogoBanner");
    EXPECT_EQ(banners.alpha, 1);
}

TEST_F(BannerTest, AnAnimatedBannerAdvancesWhenItsMovieEnds) {
    banners.Current() = {{"Intro", true, true}, {"LogoBanner"}};
    testHost.main.movies.insert("Intro");
    // The clock stays at 0.1, far below the interval, so the change can come only from the end of
    // the movie.
    for (int frame = 0; frame < 3; ++frame) {
        banners.Draw();
        Frame(0.1);
    }
    EXPECT_EQ(Shown(), "LogoBanner");
    EXPECT_EQ(testHost.log.Starting("Main.RewindMovie"), std::vector<std::string>{"Main.RewindMovie Intro"});
}

TEST_F(BannerTest, TheWinBannerCountsTheSymbolsAndAWildStandingIn) {
    banners.Current().push_back({"M1WinBanner"});
    game.MainStage->GetWildMultiple = [](GameStage&, int symbol) { return symbol == 0 ? 2 : 1; };
    Grid<int>& visible = game.MainUtility->VisibleSymbols;
    visible = Grid<int>::Filled(5, List<int>::Filled(3, 5));
    visible[1][2] = visible[2][2] = 2;
    // Cells count from 1 and the award's positions from 0, so {2, 1} is this cell. The award
    // covers 2, 2 and the wild 0, whose multiple is 2: 1 + 1 + 2 = 4. The pair {0, 0} goes back to
    // the first reel and so begins the second group.
    visible[3][2] = 0;
    Award award;
    award.type = 2;
    award.involved = {{0, 1}, {1, 1}, {2, 1}, {0, 0}};

    banners.SetWinBanner(&award);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 4) << "the second group of a grouped payline does not count";
    award.Ext<host::PayStart>().startingReel = 4;
    banners.SetWinBanner(&award);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 4) << "the count runs left to right wherever the host says the pay starts";
    EXPECT_EQ(Shown(), "M1WinBanner");
    EXPECT_TRUE(banners.frozen);
    // The entry was added enabled; showing it as a win banner disables it, so that cycling does
    // not come to it after the win.
    EXPECT_FALSE(banners.Current()[5].enabled);
    testHost.log.clear();
    banners.Draw();
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Main.DrawSprite M1WinBanner 200 0 12", "Main.DrawString BannerFont \"4\" 0 0"));

    banners.Next();
    EXPECT_EQ(banners.WIN_BANNER_QTY, 4) << "a held banner keeps its count";

    // The list holds no win banner for type 3, so the hold ends, the logo returns and the count is
    // cleared.
    award.type = 3;
    banners.SetWinBanner(&award);
    EXPECT_EQ(Shown(), "LogoBanner");
    EXPECT_FALSE(banners.frozen);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 0);

    // A wild's own award counts its wilds by their quantity, not their multiple.
    banners.Current().push_back({"WWWinBanner"});
    award.type = 0;
    banners.SetWinBanner(&award);
    EXPECT_EQ(Shown(), "WWWinBanner");
    // The same three cells count one apiece here, where the multiple would have made 4.
    EXPECT_EQ(banners.WIN_BANNER_QTY, 3);
}

TEST_F(BannerTest, NoAwardLeftTakesTheWinBannerDownToTheLogoAndLeavesACyclingBanner) {
    banners.Current().push_back({"M1WinBanner", false});
    static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, 2));
    const Award award{.type = 2, .involved = {{0, 0}, {1, 0}, {2, 0}}};
    banners.SetWinBanner(&award);
    ASSERT_EQ(Shown(), "M1WinBanner");
    banners.SetWinBanner(nullptr);
    EXPECT_EQ(Shown(), "LogoBanner");
    EXPECT_FALSE(banners.frozen);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 0);

    banners.GoTo("3InitiatesBanner", false);
    banners.SetWinBanner(nullptr);
    EXPECT_EQ(Shown(), "3InitiatesBanner") << "an enabled banner stays";
}

TEST_F(BannerTest, AWinTiedToNoSymbolAsksTheHostNothingAboutIt) {
    static std::vector<int> asked;
    asked.clear();
    game.MainStage->GetSymbolName = [](GameStage&, int symbol) { return asked.push_back(symbol), std::string("M1"); };
    game.MainStage->CheckSymbolAttr = [](GameStage&, int symbol, std::string_view) { return asked.push_back(symbol), false; };
    game.MainStage->GetWildMultiple = [](GameStage&, int symbol) { return asked.push_back(symbol), 1; };
    Grid<int>& visible = game.MainUtility->VisibleSymbols;
    visible = Grid<int>::Filled(5, List<int>::Filled(3, 5));
    // This is the award's second cell, {1, 1}; the first holds 5. An award without a type gives -1
    // as well, and neither -1 may reach the three hooks, which all write to the same list.
    visible[2][2] = -1;
    Award award;
    award.involved = {{0, 1}, {1, 1}};

    banners.SetWinBanner(&award);
    EXPECT_THAT(asked, testing::ElementsAre(5)) << "only the visible symbol, not the award's -1 nor the cell's";
    EXPECT_EQ(banners.WIN_BANNER_TYPE, "");
    EXPECT_EQ(banners.WIN_BANNER_QTY, 0);
}

TEST_F(BannerTest, MissingTagsAndAllDisabledBannersAreReported) {
    game.Debug->Flags.SuppressAssetWarnings = false;
    EXPECT_EQ(banners.GoTo("NoSuchBanner", true), std::nullopt);
    EXPECT_TRUE(banners.frozen);
    EXPECT_EQ(Shown(), "LogoBanner");
    banners.EnableBanner("NoSuchBanner", true);
    // GoTo took the hold from its second argument although the tag was missing. It is lifted by
    // hand so that Next really searches the list.
    banners.frozen = false;
    banners.EnableBanner("LogoBanner", false);
    banners.EnableBanner("3InitiatesBanner", false);
    banners.Next();
    EXPECT_THAT(testHost.printed,
                testing::ElementsAre("BannerManager.GoTo(): Banner \"NoSuchBanner\" does not exist for stage \"Main\"!",
                                     "BannerManager.EnableBanner(): Banner \"NoSuchBanner\" does not exist for stage \"Main\"!",
                                     "Disabling \"LogoBanner\"", "Disabling \"3InitiatesBanner\"",
                                     "BannerManager.Next(): Trying to switch banners but all banners are disabled!"));
    EXPECT_EQ(banners.nextAttempts, 0);

    banners.currentBanner = 9;
    testHost.log.clear();
    banners.Draw();
    banners.Update();
    EXPECT_TRUE(testHost.log.lines.empty()) << "a position past the end of the list shows nothing";
}

}  // namespace
}  // namespace rw::test
