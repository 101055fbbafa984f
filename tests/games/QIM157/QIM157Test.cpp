// The game QIM157: the cells of a super symbol are boxed as its symbol, a wild super symbol in a "Major" award as a split,
// and the borrowed banner lists with "Banner04" cycling.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "tests/common/BannerRotation.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Symbols: 0 wild, 2 a "Major" (M1), 3 plain (M2), 4 a split (M3); 11 the filler.
constexpr int Wild = 0, Major = 2, Plain = 3, Split = 4, Filler = 11;
// Two-by-two super symbols on reels 2 and 3, rows 1 and 2.
constexpr int BigWild = 2200, BigSplit = 2204;

struct QIM157Test : testing::Test, LayerGame {
    Game& game = BootGame();
    WinCycle& winCycle = *game.MainStates.winCycle;

    Game& BootGame() {
        testHost.symbolNames = {"WW", "B1", "M1", "M2", "M3", "F5", "F6", "F7", "F8", "F9", "FG", "FF"};
        testHost.attributes = {{0, "Wild"}, {1, "Bonus"}, {2, "Major"}, {4, "Split"}};
        testHost.slot.movies.insert("B1");
        for (const char* box : {"WinBox", "DoubleWinBox", "TripleWinBox"}) testHost.main.movies.insert(box);
        testHost.SetScene(
            {{"SUPERSYMBOLS/INDICATOR_INDEX", "1000"}, {"SUPERSYMBOLS/FILLER_INDEX", "11"}, {"SUPERSYMBOLS/SUPERSYMBOLREEL", "01110"}});
        Game& booted = Boot({{"features/SUPERSYMBOLS"}, {"games/QIM141", {"Banners", "Library/Banners"}}, {"games/QIM157"}});
        booted.MainStates.winCycle->AnimatedWinbox = true;
        booted.LYT.Set("LAYERS.WinBox", 5);
        return booted;
    }
    void Land(int super, int awardType) {
        Grid<int> window = Grid<int>::Filled(5, List<int>::Filled(3, Plain));
        window[2][1] = super;
        window[3][1] = window[2][2] = window[3][2] = Filler;
        window[5][1] = Wild;
        VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
        static_cast<Grid<int>&>(grid) = window;
        grid.Above = Grid<int>::Filled(5, List<int>::Filled(3, Plain));
        game.VisibleSymbolAttr->Init();
        game.GameResults["Main"].acts = {host::Act{.awards = {host::Award{.type = awardType, .involved = {{0, 0}, {1, 0}, {2, 0}}}}}};
        game.MainUtility->CurrentAward = 1;
    }
    // The box drawn for the cell, given the visible symbol there and the win cycle's split and triple flags.
    std::vector<std::string> Box(int symbol, int reel, int segment, bool split = false, bool triple = false) {
        testHost.log.clear();
        winCycle.DrawWinIndicator(symbol, reel, segment, {}, split, triple);
        return testHost.log.Starting("Main.DrawMovie");
    }
};

TEST_F(QIM157Test, EachCellOfASuperSymbolIsBoxedAsItsSymbol) {
    Land(BigSplit, Plain);
    EXPECT_THAT(Box(BigSplit, 2, 1), ElementsAre("Main.DrawMovie DoubleWinBox"));
    EXPECT_THAT(Box(Filler, 3, 2), ElementsAre("Main.DrawMovie DoubleWinBox"));
    EXPECT_THAT(Box(Plain, 1, 1), ElementsAre("Main.DrawMovie WinBox"));
    testHost.log.clear();
    winCycle.DrawWinIndicator(std::nullopt, 1, 1, {}, false, false);
    EXPECT_THAT(testHost.log.Starting("Main.DrawMovie"), IsEmpty());
}

TEST_F(QIM157Test, AWildSuperSymbolInAMajorAwardIsBoxedAsASplitAndNoWildAsATriple) {
    Land(BigWild, Major);
    EXPECT_THAT(Box(BigWild, 2, 1), ElementsAre("Main.DrawMovie DoubleWinBox"));
    EXPECT_THAT(Box(Filler, 3, 1), ElementsAre("Main.DrawMovie DoubleWinBox"));
    EXPECT_THAT(Box(Wild, 5, 1), ElementsAre("Main.DrawMovie WinBox")) << "a plain wild keeps the flag as given";
    EXPECT_THAT(Box(Wild, 5, 1, false, true), ElementsAre("Main.DrawMovie WinBox")) << "the triple flag is not passed on";

    Land(BigWild, Plain);
    EXPECT_THAT(Box(Filler, 3, 1), ElementsAre("Main.DrawMovie WinBox"));
    EXPECT_THAT(Box(Filler, 3, 1, true), ElementsAre("Main.DrawMovie DoubleWinBox"));
}

// QIM141's lists, borrowed, with "Banner04" in the cycle; the bonus strip cycles its four banners with no number over them.
TEST_F(QIM157Test, TheBorrowedListsCycleBanner04TooAndTheBonusBannersWithoutANumber) {
    EXPECT_THAT(BannerRotation(*game.BannerManager), ElementsAre("LogoBanner", "3InitiatesBanner", "Banner02", "Banner03", "Banner04"));
    game.Stage = game.BonusStage;
    EXPECT_THAT(BannerRotation(*game.BannerManager), ElementsAre("Logo", "FGRemaining", "1FGRemaining", "LastFG"));
    testHost.log.clear();
    game.BannerManager->Draw();
    EXPECT_THAT(testHost.log.Starting("Bonus.DrawString"), IsEmpty());
}

}  // namespace
}  // namespace rw::test
