/*
 * Boots the QIM045 layer on the test host and checks its scales, which cells the bell keeps
 * bright, which movies and banners the win cycle picks, and which intro movie is drawn. Most tests
 * set up one act and a screen of one symbol, then question a state object directly without running
 * frames; the intro test alone advances time. Acts pile up in the game's results, so the loop over
 * movies builds a new fixture for each case.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Symbols as the test host names them: 1 "B1" the bonus symbol, 8 "F8" split here, 2 "M1", 5 "F5".
constexpr int Bonus = 1, Split = 8, High = 2, Low = 5;

struct QIM045 : LayerGame {
    // The base class is built before this member, so testHost exists when BootSplit runs.
    // Attributes and scene have to be in place before Boot loads the layer; the scene's scale of
    // 0.8 comes back as bannerFont.scale in the settings.
    Game& game = BootSplit();

    Game& BootSplit() {
        testHost.attributes = {{Bonus, "Bonus"}, {Split, "SplitBonus"}};
        testHost.SetScene({{"BANNER_TEXT/X", "700"}, {"BANNER_TEXT/Y", "30"}, {"BANNER_TEXT/SCALE", "0.8"}});
        return Boot({{"families/QIM045"}});
    }

    // Meant for one call per boot: a second call would append another act while CurrentAct stays
    // at 1, so its spins would not belong to the current act.
    void Show(int symbol, int spins) {
        game.GameResults["Main"].acts.push_back({.nextStageSpins = spins});
        static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, symbol));
        game.MainUtility->CurrentAct = 1;
    }
};

struct QIM045Test : testing::Test, QIM045 {};

TEST_F(QIM045Test, TheStaticArtIsOnePixelShortOfSquareAndTheWinBoxIsDouble) {
    const Settings& settings = *game.Settings2;
    // The art is 255 high but 256 wide, so the vertical scale is about 0.878 against 0.875 across.
    // Using one divisor for both would fail here.
    EXPECT_DOUBLE_EQ(settings.verticalSymbolScale, 224.0 / 255);
    EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, 224.0 / 256);
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, 224.0 / 256);
    EXPECT_EQ(settings.winboxScale, (Point{2, 2}));
    EXPECT_EQ(settings.Keys.Number("bannerFont.scale"), 0.8);
}

TEST_F(QIM045Test, TheBellKeepsSplitBonusSymbolsBrightWithThePlainOnes) {
    Show(Low, 0);
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // braced entries then take that type.
    for (const auto& [symbol, bright] : {std::pair{Bonus, true}, {Split, true}, {High, false}}) {
        game.MainUtility->SymbolAttr()[2][2].index = symbol;
        EXPECT_EQ(game.MainStates.bell->SymbolShouldNotDim(2, 2).bright, bright) << symbol;
        EXPECT_EQ(game.BonusStates.bell->SymbolShouldNotDim(2, 2).bright, bright) << symbol << " in the bonus";
    }
}

// An earlier layer's bell that keeps every cell bright: the family's test replaces it, and dims what is not a bonus symbol.
BrightCell EveryCellBright(Bell&, int, int) {
    return true;
}
void BrightBell(Game& game) {
    game.MainStates.bell->SymbolShouldNotDim = EveryCellBright;
}
// No code refers to this constant; Boot finds the layer by its string name, so constructing the
// module is what makes it known.
const Module brightBell{"tests/bright-bell", "MainStates/MainBell", BrightBell};

TEST(QIM045Bell, TheFamilysTestReplacesAnEarlierLayersBell) {
    LayerGame layered;
    layered.testHost.attributes = {{Bonus, "Bonus"}, {Split, "SplitBonus"}};
    // Order matters: the family comes second and has to win. If it deferred to the bright bell,
    // High and Low would come out bright too.
    Game& game = layered.Boot({{"tests/bright-bell"}, {"families/QIM045"}});
    game.GameResults["Main"].acts.push_back({});
    static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, Low));
    game.MainUtility->CurrentAct = 1;
    for (const auto& [symbol, bright] : {std::pair{Bonus, true}, {Split, true}, {High, false}, {Low, false}}) {
        game.MainUtility->SymbolAttr()[2][2].index = symbol;
        EXPECT_EQ(game.MainStates.bell->SymbolShouldNotDim(2, 2).bright, bright) << symbol;
    }
}

TEST(QIM045WinCycle, BonusSymbolsLoopTheScatterMovieForAPayAndTheTriggerMovieForFreeGames) {
    struct Case {
        int symbol, spins;
        std::optional<std::string> movie;
    };
    // Zero spins means a plain pay and picks the ScatterLoop movie, while 10 or 15 spins pick the
    // Loop movie. High keeps its WinCycle movie even with 10 spins, so the spins matter to the
    // bonus symbols alone.
    for (const Case& c : {Case{Bonus, 0, "B1ScatterLoop"},
                          {Bonus, 10, "B1Loop"},
                          {Split, 0, "F8ScatterLoop"},
                          {Split, 15, "F8Loop"},
                          {High, 10, "M1WinCycle"},
                          {Low, 0, std::nullopt}}) {
        QIM045 fresh;
        // F5Loop is present on purpose: Low still gets no movie, so having a Loop movie is not
        // enough for a symbol that is not a bonus one.
        fresh.testHost.main.movies = {"B1ScatterLoop", "B1Loop", "F8ScatterLoop", "F8Loop", "M1WinCycle", "F5Loop"};
        fresh.Show(c.symbol, c.spins);
        EXPECT_EQ(fresh.game.MainStates.winCycle->GetMovieForPosition(3, 2), c.movie) << c.symbol << " " << c.spins;
    }
}

TEST_F(QIM045Test, OnlyTheSixHighestSymbolsShowAWinBannerOthersHoldTheLogo) {
    Show(High, 0);
    BannerManager& banners = *game.BannerManager;
    WinCycle& winCycle = *game.MainStates.winCycle;
    const host::Award m1{.type = High, .paylines = {2}, .involved = {{0, 0}, {1, 0}, {2, 0}}};
    winCycle.CycleWinBanner(&m1);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 3);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "M1WinBanner");
    const host::Award f7{.type = 6, .paylines = {2}, .involved = {{0, 0}, {1, 0}, {2, 0}}};
    // Runs on the manager that still holds the three M1 banners, so the count of 0 also shows that
    // the earlier win's banners are dropped.
    winCycle.CycleWinBanner(&f7);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 0);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner");
    EXPECT_TRUE(banners.frozen);
    // An award without a symbol is of type -1, below the six: the framework's rule takes it, which finds no banner of its
    // own and leaves the banners cycling rather than holding the logo.
    banners.frozen = false;
    const host::Award scatter{.involved = {{0, 0}, {1, 0}, {2, 0}}};
    winCycle.CycleWinBanner(&scatter);
    EXPECT_FALSE(banners.frozen);
}

// The count comes from the first act of the spin, even when a later act triggered.
TEST_F(QIM045Test, TheIntroMovieNamesTheFreeSpinsOfTheFirstAct) {
    testHost.slot.movies = {"TransitionIntro15"};
    testHost.slot.movieFrames = 30;
    game.GameResults["Main"].acts.push_back({.nextStageSpins = 15});
    game.MainUtility->CurrentAct = 2;
    // Started with 10 while the first act awards 15, so a movie named after the wrong count would
    // not match.
    StartIntro(10);
    RunUntil(0.5);
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.DrawMovie TransitionIntro15"));
    RunUntil(2.0);
    EXPECT_TRUE(game.TransitionPlaying) << "the done condition waits for the counted movie";
}

}  // namespace
}  // namespace rw::test
