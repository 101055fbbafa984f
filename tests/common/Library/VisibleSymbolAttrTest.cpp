/*
 * Checks the grid of per-cell flags that goes with the visible symbols: how it is built and
 * refreshed, how cells are shown and hidden, and how a field is saved and restored across the
 * whole grid. The fixture lands the reels before Init, because the cells are built from the
 * symbols then in view. Tests change the grid through attr or directly, and compare it mostly as a
 * string of shown flags.
 */
#include "common/Library/VisibleSymbolAttr.h"
#include "tests/common/Library/SpinnerFixture.h"

namespace rw::test {
namespace {

struct VisibleSymbolAttrTest : SpinnerTest {
    VisibleSymbolAttrTest() {
        ShowStops({0, 1, 2, 3, 4});
        attr.Init();
    }

    // Asked for afresh on each call, so the grid is the current one after a test changes the
    // stage.
    Grid<SymbolCell>& cells() { return game.Utility().SymbolAttr(); }
    // The shown flags, reel by reel, as "1" and "0".
    std::string Shown() {
        std::string shown;
        for (const List<SymbolCell>& reel : cells()) {
            if (!shown.empty()) shown += ' ';
            for (const SymbolCell& cell : reel) shown += cell.show ? '1' : '0';
        }
        return shown;
    }

    VisibleSymbolAttr& attr = *game.VisibleSymbolAttr;
    // The stacks are keyed by the address of this descriptor, so a push and its pop must name the
    // field through the same object.
    const CellField& show = CellFieldOf<&SymbolCell::show>();
};

TEST_F(VisibleSymbolAttrTest, BuildingGivesEveryCellItsSymbolShownAndNotWinning) {
    ASSERT_EQ(cells().size(), 5);
    for (int reel = 1; reel <= 5; ++reel) {
        ASSERT_EQ(cells()[reel].size(), 3);
        for (int segment = 1; segment <= 3; ++segment) {
            const SymbolCell& cell = cells()[reel][segment];
            // Reels and segments count from 1, stops from 0: reel 3 rests on stop 2, so its second
            // segment holds symbol 2 + 1 = 3.
            EXPECT_EQ(cell.index, (reel - 1 + segment - 1) % 10);
            EXPECT_EQ(cell.name, testHost.symbolNames[cell.index]);
            EXPECT_TRUE(cell.show);
            EXPECT_FALSE(cell.win || cell.animatedWin || cell.winningSymbol);
        }
    }

    // Without visible symbols the earlier matrix stays.
    cells()[1][1].show = false;
    game.Utility().VisibleSymbols = {};
    attr.Init();
    EXPECT_FALSE(cells()[1][1].show);
}

TEST_F(VisibleSymbolAttrTest, RefreshingShowsAgainAndClearsTheWinMarksButNotTheShownAward) {
    // Built with index 3. The reference is held across UpdateAll, so the refresh has to change the
    // cell in place.
    SymbolCell& cell = cells()[2][3];
    cell.show = false;
    cell.win = cell.animatedWin = cell.winningSymbol = true;
    game.Utility().VisibleSymbols[2][3] = 7;
    attr.UpdateAll();
    EXPECT_EQ(cell.index, 7);
    EXPECT_EQ(cell.name, "F7");
    EXPECT_TRUE(cell.show);
    EXPECT_FALSE(cell.win || cell.animatedWin);
    EXPECT_TRUE(cell.winningSymbol);
}

TEST_F(VisibleSymbolAttrTest, ShowingAndHidingFollowTheHostsCounts) {
    attr.Hide(3, 2);
    EXPECT_EQ(Shown(), "111 111 101 111 111");
    attr.HideAll();
    EXPECT_EQ(Shown(), "000 000 000 000 000");
    attr.ShowAll();
    EXPECT_EQ(Shown(), "111 111 111 111 111");

    // A win animation takes the place of the resting image only where the movie exists.
    testHost.main.movies = {"M1"};
    // Reel 1's third cell and reel 3's first both hold symbol 2, so only animatedWin tells them
    // apart.
    cells()[1][3].animatedWin = true;   // M1
    cells()[2][1].animatedWin = true;   // B1, which has no movie
    cells()[3][1].animatedWin = false;  // M1, not animating
    attr.HideAllAnimatedWinningSymbols();
    EXPECT_EQ(Shown(), "110 111 111 111 111");
}

TEST_F(VisibleSymbolAttrTest, SavedFieldsComeBackLastInFirstOut) {
    // One hidden cell makes the starting pattern uneven, so a true restore can be told from merely
    // showing everything.
    attr.Hide(1, 1);
    attr.PushAttribState(show, false);
    EXPECT_EQ(Shown(), "000 000 000 000 000");
    attr.PushAttribState(show, true);
    EXPECT_EQ(Shown(), "111 111 111 111 111");
    attr.PopAttribState(show);
    EXPECT_EQ(Shown(), "000 000 000 000 000");
    attr.PopAttribState(show);
    EXPECT_EQ(Shown(), "011 111 111 111 111");
    // An empty stack does nothing.
    attr.PopAttribState(show);
    attr.ClearAttribState(show);
    EXPECT_EQ(Shown(), "011 111 111 111 111");

    // Clearing drops the top without restoring it.
    attr.PushAttribState(show, false);
    attr.PushAttribState(show, true);
    // The stack holds 011... and above it 000...; dropping the top leaves the cells at 1, and the
    // next pop goes straight back to 011.
    attr.ClearAttribState(show);
    EXPECT_EQ(Shown(), "111 111 111 111 111");
    attr.PopAttribState(show);
    EXPECT_EQ(Shown(), "011 111 111 111 111");
}

// A field that a layer adds to the cells.
struct Glow {
    int level = 0;
};

TEST_F(VisibleSymbolAttrTest, EveryFieldAndEveryStageHasItsOwnStack) {
    const CellField& glow = CellFieldOf<&Glow::level>();
    const CellField& win = CellFieldOf<&SymbolCell::win>();
    cells()[4][2].Ext<Glow>().level = 3;
    attr.PushAttribState(glow, 9);
    attr.PushAttribState(win, true);
    EXPECT_EQ(cells()[4][2].Ext<Glow>().level, 9);
    // An absent clear value clears the field.
    attr.PushAttribState(glow, std::any());
    EXPECT_EQ(cells()[4][2].Ext<Glow>().level, 0);
    // A bool does not fit the int field. The failed push leaves no entry behind, or the later pops
    // would not give 9 and then 3.
    EXPECT_THROW(attr.PushAttribState(glow, true), Error);

    game.Stage = game.BonusStage;
    ShowStops({5, 5, 5, 5, 5}, "Bonus");
    attr.Init();
    // The bonus stage has no saved glow, so this pop does nothing and the main stage's two
    // entries, 3 and 9, are still there afterwards.
    attr.PopAttribState(glow);
    EXPECT_EQ(cells()[4][2].Ext<Glow>().level, 0);

    game.Stage = game.MainStage;
    attr.PopAttribState(glow);
    EXPECT_EQ(cells()[4][2].Ext<Glow>().level, 9);
    attr.PopAttribState(win);
    attr.PopAttribState(glow);
    EXPECT_EQ(cells()[4][2].Ext<Glow>().level, 3);
    EXPECT_FALSE(cells()[4][2].win);
}

// A spinner that keeps one reel per cell rebuilds the visible symbols once the cells are built.
TEST_F(VisibleSymbolAttrTest, ASpinnerWithAVisibleSymbolsInitialiserIsCalledAfterTheBuild) {
    const Ref<Spinner> spinner = game.Make<Spinner>();
    spinner->Start = game.Make<SpinnerStartStep>();
    spinner->Start->Init = game.Make<SpinnerInit>();
    spinner->Start->Init->VisibleSymbols = [](SpinnerInit& self) { self.game.Utility().VisibleSymbols[1][1] = 9; };
    game.Utility().ReelSpinner = spinner;
    attr.Init();
    EXPECT_EQ(game.Utility().VisibleSymbols[1][1], 9);
    // The cell keeps the 0 it was built with; had the initialiser run before the build, it would
    // read 9.
    EXPECT_EQ(cells()[1][1].index, 0);
}

}  // namespace
}  // namespace rw::test
