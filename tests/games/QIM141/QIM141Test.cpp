// The game QIM141: win banners that count an award's cells as the super symbols show them, the strip's numbers drawn at
// scale 1, and the phone's bonus strip that tells the free games left.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "games/QIM141/QIM141.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

using testing::IsEmpty;

// Symbols: 0 wild, 2 to 6 the win-banner symbols M1 to M5 (M5 a split), 7 a symbol without a win banner; 11 the filler.
constexpr int Wild = 0, M1 = 2, M2 = 3, M3 = 4, Split = 6, Plain = 7, Filler = 11;
// A two-by-two super symbol of M1, and a wild one cell wide and two high.
constexpr int BigM1 = 2202, TallWild = 1200;

// Serves both as the fixture's base and as a plain object, which lets the phone test boot its own
// game. The declaration order matters: game is bound by BootGame first, and banners is then read
// from it.
struct QIM141 : LayerGame {
    explicit QIM141(bool phone = false) : game(BootGame(phone)), banners(*game.BannerManager) {}
    Game& game;
    BannerManager& banners;

    // Runs while game is still being initialised, so it may touch only what LayerGame holds and
    // the local booted; that is why Show is static and is handed the game.
    Game& BootGame(bool phone) {
        if (phone) {
            testHost.platform = "SMARTPHONE";
            testHost.subDirectory = "Mobile";
        }
        // A name's place in this list is its symbol number: "M1" stands at 2, "F6" at 7 (Plain)
        // and "FF" at 11 (Filler).
        testHost.symbolNames = {"WW", "B1", "M1", "M2", "M3", "M4", "M5", "F6", "F7", "F8", "F9", "FF"};
        testHost.attributes = {{0, "Wild"}, {1, "Bonus"}, {6, "Split"}};
        testHost.slot.movies.insert("B1");
        testHost.slot.fonts.insert("BannerFont");
        testHost.bonus.fonts.insert("BannerFont");
        for (const char* banner : {"M1WinBanner", "LogoBanner"}) testHost.main.sprites.insert(banner);
        testHost.bonus.sprites.insert("Logo");
        testHost.SetScene(
            {{"SUPERSYMBOLS/INDICATOR_INDEX", "1000"}, {"SUPERSYMBOLS/FILLER_INDEX", "11"}, {"SUPERSYMBOLS/SUPERSYMBOLREEL", "01110"}});
        Game& booted = Boot({{"features/SUPERSYMBOLS"}, {"games/QIM141"}});
        // This layer is the 20 that ends the expected DrawSprite lines.
        booted.LYT.Set("LAYERS.Banners", 20);
        booted.GameResults["Main"].acts = {host::Act{}};
        Show(Grid<int>::Filled(5, List<int>::Filled(3, Plain)), booted);
        return booted;
    }

    // Replaces only the symbols, through the grid's base part, and then the row above. Init comes
    // last so that the symbol attributes are set up with the new window in place.
    static void Show(const Grid<int>& window, Game& game) {
        VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
        static_cast<Grid<int>&>(grid) = window;
        grid.Above = Grid<int>::Filled(5, List<int>::Filled(3, Plain));
        game.VisibleSymbolAttr->Init();
    }
    std::string Shown() { return banners.Current()[banners.currentBanner].tag; }
};
struct QIM141Test : testing::Test, QIM141 {};

// The cells count reels and rows from 0, while the window's indices start at 1: cell {3, 0} is
// window[4][1].
host::Award Along(int type, List<host::Cell> cells) {
    return {.type = type, .involved = std::move(cells)};
}

TEST_F(QIM141Test, TheCountTakesEachCellOfTheFirstLineAsTheSymbolItShows) {
    Grid<int> window = Grid<int>::Filled(5, List<int>::Filled(3, M3));
    window[4][1] = Split;
    // A two-by-two of M1 on reels 2 and 3, rows 2 and 3; a wild one cell wide and two high on reel 4, rows 2 and 3.
    window[2][2] = BigM1;
    // The big symbol's number stands in its top left cell alone and its other three cells hold the
    // filler, so a count that read the raw window would miss them.
    window[3][2] = window[2][3] = window[3][3] = Filler;
    window[4][2] = TallWild;
    window[4][3] = Filler;
    Show(window, game);
    // The split on the fourth reel gives 1 + 1 + 1 + 2 = 5. In the third case the cells start over
    // at {0, 0}, which stops the count at 3 instead of 5, but going from {2, 1} to {2, 2} on one
    // reel does not stop it. The tall wild gives 2 + 2 = 4, its lower cell being a filler in the
    // window.
    const struct {
        const char* what;
        host::Award award;
        int count;
    } cases[] = {
        {"three plain cells", Along(M3, {{0, 0}, {1, 0}, {2, 0}}), 3},
        {"a split counts twice", Along(M3, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}), 5},
        {"the second line ends the count", Along(M3, {{0, 0}, {1, 0}, {2, 0}, {0, 0}, {1, 0}}), 3},
        {"each cell of a super symbol counts as its symbol", Along(M1, {{0, 1}, {1, 1}, {2, 1}, {2, 2}}), 4},
        {"a wild super symbol counts twice a cell", Along(M1, {{3, 1}, {3, 2}}), 4},
    };
    // No reset between the cases: each call must replace the count that the one before it left.
    for (const auto& [what, award, count] : cases) {
        banners.SetWinBanner(&award);
        EXPECT_EQ(banners.WIN_BANNER_QTY, count) << what;
    }
    Show(Grid<int>::Filled(5, List<int>::Filled(3, M3)), game);
    // A single wild also counts twice, so the line gives 1 + 2 + 1 = 4, and the banner is still
    // that of the award's own symbol.
    game.Utility().VisibleSymbols[2][1] = Wild;
    const host::Award wildInTheMiddle = Along(M3, {{0, 0}, {1, 0}, {2, 0}});
    banners.SetWinBanner(&wildInTheMiddle);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 4);
    EXPECT_EQ(Shown(), "M3WinBanner");
    EXPECT_TRUE(banners.frozen);
    EXPECT_FALSE(banners.Current()[banners.currentBanner].enabled) << "skipped once the strip cycles";
    EXPECT_EQ(banners.WIN_BANNER_TYPE, "M3");
}

TEST_F(QIM141Test, OnlyAWinBannerGivesWayToTheLogoWhenTheAwardHasNone) {
    const host::Award m2 = Along(M2, {{0, 0}, {1, 0}, {2, 0}}), plain = Along(Plain, {{0, 0}, {1, 0}, {2, 0}});
    // The cast gives both list elements one type, without which the braced list would not compile.
    // Each pass raises M2's banner again, as the pass before it ended on the logo.
    for (const host::Award* none : {&plain, static_cast<const host::Award*>(nullptr)}) {
        banners.SetWinBanner(&m2);
        ASSERT_EQ(Shown(), "M2WinBanner");
        banners.SetWinBanner(none);
        EXPECT_EQ(Shown(), "LogoBanner");
        EXPECT_FALSE(banners.frozen);
        EXPECT_EQ(banners.WIN_BANNER_QTY, 0);
    }
    // Starts from a banner that is not a win banner: the award's symbol is still recorded, but the
    // strip does not move.
    banners.GoTo("Banner02", false);
    banners.SetWinBanner(&plain);
    EXPECT_EQ(Shown(), "Banner02") << "a cycling banner stays";
    EXPECT_EQ(banners.WIN_BANNER_TYPE, "F6");
}

TEST_F(QIM141Test, TheMainCountIsDrawnOnTheSharedSurfaceAndTheBonusNumberOnTheStage) {
    const host::Award m1 = Along(M1, {{0, 0}, {1, 0}, {2, 0}});
    Show(Grid<int>::Filled(5, List<int>::Filled(3, M1)), game);
    banners.SetWinBanner(&m1);
    // Set while the main stage is still shown, so the first draw also proves that the main strip
    // writes its own 3 and not this 7.
    game.Ext<FreeGamesBanner>().FG_BANNER_QTY = 7;
    testHost.log.clear();
    banners.Draw();
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Slot.DrawString BannerFont \"3\" 0 0", "Main.DrawSprite M1WinBanner 200 0 20"));

    // Only the stage changes; currentBanner keeps the position that the win banner had in the main
    // strip.
    game.Stage = game.BonusStage;
    testHost.log.clear();
    banners.Draw();
    EXPECT_THAT(testHost.log.lines, IsEmpty()) << "the main stage's position names no bonus banner";
    banners.currentBanner = 1;
    testHost.log.clear();
    banners.Draw();
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Bonus.DrawString BannerFont \"7\" 0 0", "Bonus.DrawSprite Logo 200 0 20"));
    // At zero the logo is drawn without a number.
    game.Ext<FreeGamesBanner>().FG_BANNER_QTY = 0;
    testHost.log.clear();
    banners.Draw();
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Bonus.DrawSprite Logo 200 0 20"));
}

// Before the first game and while two or more are left, "FGRemaining" with the number; "1FGRemaining" on the last but one;
// "LastFG" on the last, with no number; played beyond the total, "1FGRemaining" with none.
TEST(QIM141PhoneTest, TheBonusStripHoldsTheBannerOfTheFreeGamesLeft) {
    // A plain TEST, since the fixture would boot the game without the phone's platform.
    QIM141 phone(true);
    Game& game = phone.game;
    game.Stage = game.BonusStage;
    // BootGame gives an act to the main stage alone.
    game.GameResults["Bonus"].acts = {host::Act{}};
    // The number is total less played, even below zero: 10 - 11 = -1. Having played none outranks
    // what is left, so a total of 1 starts on "FGRemaining" and not on "1FGRemaining", and a total
    // of 0 does not show "LastFG".
    const struct {
        int total, played;
        const char* banner;
        int left;
    } cases[] = {{10, 0, "FGRemaining", 10},   {10, 5, "FGRemaining", 5}, {10, 9, "1FGRemaining", 1}, {10, 10, "LastFG", 0},
                 {10, 11, "1FGRemaining", -1}, {1, 0, "FGRemaining", 1},  {1, 1, "LastFG", 0},        {0, 0, "FGRemaining", 0}};
    for (const auto& [total, played, banner, left] : cases) {
        game.BonusUtility->totalFreeSpinsMeter = total;
        phone.testHost.spinsPlayed = played;
        // This call picks the banner, sets its number and freezes the strip.
        game.Platform->UI->DrawCustomizedUI();
        EXPECT_EQ(phone.Shown(), banner) << total << " " << played;
        EXPECT_EQ(game.Ext<FreeGamesBanner>().FG_BANNER_QTY, left) << total << " " << played;
        EXPECT_TRUE(phone.banners.frozen);
    }
    // The last case left "FGRemaining" up with 0, a banner that otherwise carries a number.
    phone.testHost.log.clear();
    phone.banners.Draw();
    EXPECT_THAT(phone.testHost.log.Starting("Bonus.DrawString"), IsEmpty()) << "no number while none is left";

    game.Stage = game.MainStage;
    // The loop left the strip frozen; without clearing it here, the last check could not tell
    // whether the call froze it again.
    phone.banners.frozen = false;
    const int shown = phone.banners.currentBanner;
    game.Platform->UI->DrawCustomizedUI();
    EXPECT_EQ(phone.banners.currentBanner, shown) << "the main strip is left alone";
    EXPECT_FALSE(phone.banners.frozen);
}

}  // namespace
}  // namespace rw::test
