/*
 * Checks a game whose wilds can be three-by-three blocks hanging partly off the reels: the art and
 * movies such a block gets, the clock that slides it, and what happens to broken blocks when the
 * win cycle is left. The fixture boots the game on a fake host and lays out symbol windows by
 * hand; the tests then call single states, drawers or hooks instead of running a whole spin.
 * Results are read from the pan clock, the symbol attributes and the host's records. The states
 * share the clock and the attributes through the game, so the order of calls within a test
 * matters.
 */
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/PreShow.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "families/QIM060/QIM060.h"
#include "families/QIM068/QIM068.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Symbols: 0 wild, 1 bonus, 2 a Major (M1), 3 plain (M2); 11 the filler; 3300 a three-by-three wild, 3303 of M2.
constexpr int Wild = 0, Bonus = 1, Major = 2, Plain = 3, Filler = 11, BigWild = 3300, BigPlain = 3303;

struct QIM068 : LayerGame {
    Game& game = BootFamily();

    Game& BootFamily() {
        // The position in this list is the symbol's number, so it has to stay in step with the
        // constants above: 0 is WW, 3 is M2 and 11 is FF. Movie and sprite names such as M2_SS are
        // built from these names.
        testHost.symbolNames = {"WW", "B1", "M1", "M2", "M3", "F5", "F6", "F7", "F8", "F9", "FG", "FF"};
        testHost.attributes = {{0, "Wild"}, {1, "Bonus"}, {2, "Major"}};
        testHost.slot.movies.insert("B1");  // win movies, so that the game is not the reduced one
        testHost.SetScene({{"SYMBOL/WIDTH", "224"},
                           {"SYMBOL/HEIGHT", "224"},
                           {"REELS_TOP_LEFT/X", "160"},
                           {"REELS_TOP_LEFT/Y", "85"},
                           {"SUPERSYMBOLS/INDICATOR_INDEX", "1000"},
                           {"SUPERSYMBOLS/FILLER_INDEX", "11"},
                           {"SUPERSYMBOLS/SUPERSYMBOLREEL", "01110"}});
        Game& booted = Boot({{"features/SUPERSYMBOLS"}, {"families/QIM068"}});
        // The tests rely on these depths: the mask of a split wild, for one, is expected on layer
        // 2, the SymbolAnimation entry.
        for (const auto& [layer, depth] :
             {std::pair("WinBox", 5), {"ReelFade", 3}, {"SymbolStatic", 1}, {"SymbolAnimation", 2}, {"SymbolAnimation_WinCycle", 4}})
            booted.LYT.Set(Cat("LAYERS.", layer), depth);
        booted.LYT.Set("PRESENTATION.PRESHOW.MAX_PAYLINES_PER_BUCKET", 5);
        booted.GameResults["Main"].acts = {host::Act{}};
        // The game is passed in because this function is still computing the value of the member
        // `game`; the reference is not bound yet, and the shorter overload would use it.
        Show(Plains(), {}, booted);
        // Calls logged while booting are dropped, so that a test finds only its own.
        testHost.log.clear();
        return booted;
    }

    StageUtility& main() { return *game.MainUtility; }
    PanClock& clock() { return PanClockOf(game); }

    static Grid<int> Plains() { return Grid<int>::Filled(5, List<int>::Filled(3, Plain)); }
    // The window at rest, column by column, with the rows above each reel.
    void Show(const Grid<int>& window, const Grid<int>& above = {}) { Show(window, above, game); }
    // Static, with the game as a parameter, so that it can run during the boot as well as from a
    // test.
    static void Show(const Grid<int>& window, const Grid<int>& above, Game& game) {
        VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
        // The cast assigns only the window part of the grid; the rows above and below are separate
        // fields and are set on their own.
        static_cast<Grid<int>&>(grid) = window;
        grid.Above = above;
        grid.Below = {};
        for (int reel = 1; reel <= 5; ++reel) grid.Above.Grow(reel);
        // Init puts three random rows above a reel that has none, as the last test shows. Filling
        // up with Plain keeps the picture known and free of stray blocks.
        for (List<int>& rows : grid.Above)
            while (rows.size() < 3) rows.push_back(Plain);
        // The attributes are built from the grid, so this has to come after the grid is complete.
        game.VisibleSymbolAttr->Init();
    }
    // A three-by-three on reels 2 to 4 of which only the bottom row is on the reels: it hangs from the rows above.
    void ShowHangingBlock(int block) {
        Grid<int> window = Plains(), above;
        for (int reel = 1; reel <= 5; ++reel) above.push_back(List<int>{Plain, Plain, Plain});
        // Only the top left cell of a block carries its number; the other eight are Filler. Here
        // that is two in the second row above, three in the third and three in the window's first
        // row.
        above[2][2] = block;
        for (int reel = 2; reel <= 4; ++reel) {
            above[reel][3] = window[reel][1] = Filler;
            if (reel > 2) above[reel][2] = Filler;
        }
        Show(window, above);
    }
    // The same block with only its top row on the reels, at their foot.
    void ShowRisingBlock(int block) {
        Grid<int> window = Plains();
        // The block's other two rows would lie below the window. They are not laid out, as Show
        // leaves Below empty.
        window[2][3] = block;
        window[3][3] = window[4][3] = Filler;
        Show(window);
    }
};

struct QIM068Test : testing::Test, QIM068 {};

TEST_F(QIM068Test, TheSettingsAreTheThreeRowTemplatesWithTheFamilysArtAndPanel) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(std::pair(settings.symbolImageWidth, settings.symbolImageHeight), std::pair(224.0, 224.0));
    EXPECT_EQ(settings.symbolAnimationHeight, 224);
    EXPECT_FALSE(settings.animationsLayout);
    EXPECT_EQ(settings.reelStripStart, (Point{160, 85}));
    // One expectation covers three panels: it fails as soon as one of them is present.
    EXPECT_FALSE(settings.creditMeter || settings.betLabel || settings.informationMeter);
    EXPECT_EQ(settings.messageArea->right.x, 1287);
    EXPECT_FALSE(settings.doubleUpButton->width) << "no size";
    EXPECT_EQ(settings.denomButton->x, 1304);
    EXPECT_EQ(settings.symbolOffsets.size(), 6u);
    EXPECT_TRUE(settings.creditsSummary) << "the template's";
}

TEST_F(QIM068Test, AWildBlockWithOneRowOnTheReelsIsASplitWildOfItsOwnArt) {
    SuperSymbols& supers = Supers(game);
    struct Case {
        const char* name;
        bool hanging;
        int block;
        std::optional<std::string> art;
    };
    for (const Case& c : std::initializer_list<Case>{{"hanging wild", true, BigWild, "WW_1x3Bot"},
                                                     {"rising wild", false, BigWild, "WW_1x3Top"},
                                                     {"hanging plain", true, BigPlain, std::nullopt}}) {
        if (c.hanging)
            ShowHangingBlock(c.block);
        else
            ShowRisingBlock(c.block);
        // The row of the block's top left cell: above[2][2] is addressed as row -2, and the rising
        // block starts on window row 3.
        const int row = c.hanging ? -2 : 3;
        ASSERT_TRUE(supers.IsSuperSymbol(2, row)) << c.name;
        // The suffix names the part still on the reels, Bot when the block hangs from above and
        // Top when it stands at the foot. A block of a plain symbol has no split art.
        EXPECT_EQ(SplitWildArt(game, 2, row, {3, 3}), c.art) << c.name;
    }
    // Drawn whole at the reels' first row, without a source rectangle.
    ShowHangingBlock(BigWild);
    testHost.main.spriteDrawn.clear();
    // Static, so that the lambda can use it without a capture.
    static std::vector<int> masks;
    supers.DrawPanningMask = [](Game&, int, int, SuperSize, int layer, bool) { masks.push_back(layer); };
    // The caller asks for WW_SS, but with one row on the reels the drawer puts the split art in
    // its place.
    game.Symbol->Ext<SuperDraw>().Draw(2, -2, "WW_SS", {3, 3});
    ASSERT_TRUE(testHost.main.spriteDrawn.contains("WW_1x3Bot"));
    const host::SpriteDraw& split = testHost.main.spriteDrawn.at("WW_1x3Bot");
    EXPECT_FALSE(split.source);
    EXPECT_EQ(std::pair(split.x, split.y), std::pair(game.Settings2->Cell(2, 1).x, game.Settings2->Cell(2, 1).y));
    EXPECT_DOUBLE_EQ(split.scaleX, 1) << "three cells of art on three cells of reels";
    EXPECT_THAT(masks, testing::ElementsAre(2)) << "its mask over it, on the animation layer";
}

TEST_F(QIM068Test, AWildBlocksMoviesAreRegisteredUnderItsSplitName) {
    testHost.main.movies = {"WW_1x3Bot"};
    ShowHangingBlock(BigWild);
    SuperAnimate& supers = game.MainStates.animate->Ext<SuperAnimate>();
    // Reel 3 holds only a Filler in this row, so the block is found from a cell it covers, not
    // just from its top left one. Reel 4 belongs to the same block, which is registered by then,
    // and gets nothing.
    EXPECT_EQ(supers.GetSuperSymbolMovie(3, 1), "WW_1x3Bot");
    EXPECT_EQ(supers.GetSuperSymbolMovie(4, 1), std::nullopt) << "once per block";
    ASSERT_EQ(supers.SuperSymbolMovies.at("WW_1x3Bot").size(), 1);
    // Emptying the register lets the next block be asked about afresh.
    supers.SuperSymbolMovies.clear();
    ShowHangingBlock(BigPlain);
    EXPECT_EQ(supers.GetSuperSymbolMovie(3, 1), "M2_SS") << "the feature's name";
    // Playing a block from above hides the reel's first row, which stops the above-row drawer for the reel.
    supers.DrawSuperSymbolMovieAtPosition(2, -2, "M2_SS", {3, 3});
    EXPECT_FALSE(main().SymbolAttr()[2][1].show);
    // The split movie is "WW" and its row part whatever the wild is called; the static keeps the wild's own name.
    supers.SuperSymbolMovies.clear();
    testHost.symbolNames[0] = "Wild";
    ShowHangingBlock(BigWild);
    EXPECT_EQ(supers.GetSuperSymbolMovie(3, 1), "WW_1x3Bot");
    EXPECT_EQ(SplitWildArt(game, 2, -2, {3, 3}), "Wild_1x3Bot");
}

TEST_F(QIM068Test, MoviesOfLoneCellsInTheAnimateStateAndTheWinCycle) {
    // The lists differ by state. WW and WW_SS are both present, and the animate state picks WW for
    // a lone wild but M1_SS for a Major, while the win cycle takes WW_SSWinCycle for the same
    // wild.
    testHost.main.movies = {"WW", "WW_SS", "M1_SS", "M2WinCycle", "WW_SSWinCycle", "B1Loop", "B1"};
    Grid<int> window = Plains();
    window[1][1] = Wild;
    window[1][2] = Major;
    window[1][3] = Bonus;
    Show(window);
    Animate& animate = *game.MainStates.animate;
    WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_EQ(animate.GetMovieForPosition(1, 1), "WW") << "a lone Wild plays its own movie here";
    EXPECT_EQ(animate.GetMovieForPosition(1, 2), "M1_SS");
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), "WW_SSWinCycle");
    EXPECT_EQ(winCycle.GetMovieForPosition(2, 1), "M2WinCycle");
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 3), "B1Loop");
    // With B1Loop gone the win cycle does not fall back on B1, although the stage still has that
    // movie.
    testHost.main.movies.erase("B1Loop");
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 3), std::nullopt) << "B1WinCycle, which the stage lacks";
}

// Blocks slide over the animate state's first 2 s and stay fully panned until a spin is started from the win cycle.
TEST_F(QIM068Test, TheAnimateStateRunsThePanClock) {
    Animate& animate = *game.MainStates.animate;
    EXPECT_FALSE(clock().panDelta) << "no pan until the first animate state";
    testHost.now = 10;
    animate.OnStateStart(nullptr);
    EXPECT_EQ(clock().panTimer, 10);
    EXPECT_EQ(clock().panDelta, 0);
    // Started at 10, the clock reads 11 - 10 = 1 and then 12.5 - 10 = 2.5, which is held at the
    // duration of 2.
    for (const auto& [now, delta] : {std::pair(11.0, 1.0), {12.5, 2.0}}) {
        testHost.now = now;
        animate.exec();
        EXPECT_EQ(clock().panDelta, delta) << now;
    }
    animate.OnStateEnd(nullptr);
    // Leaving the state resets the timer but keeps the delta at 2, so the blocks do not jump back.
    EXPECT_EQ(std::pair(*clock().panTimer, *clock().panDelta), std::pair(0.0, 2.0));
    // A half-way value is planted so that the pre-show's own write of 2 can be seen.
    clock().panDelta = 0.5;
    game.MainStates.preShow->OnStateStart(nullptr);
    EXPECT_EQ(clock().panDelta, 2) << "the pre-show shows them fully panned";
    testHost.SetScene({});
    // The new bet takes the delta back to 0, ready for the next blocks to slide.
    game.MainUtility->finishAct->CallNewBet();
    EXPECT_EQ(clock().panDelta, 0);
}

TEST_F(QIM068Test, ThePanStateIsTheClocksHolderAndPansToThePreShow) {
    const Ref<State> pan = game.MainStates.Find("pan");
    ASSERT_TRUE(pan);
    EXPECT_EQ(clock().PanDuration, 2);
    testHost.now = 3;
    pan->OnStateStart(nullptr);
    testHost.now = 4;
    // exec returns the state to run next, which is the pan itself while time is left: 4 - 3 = 1 of
    // 2 seconds. At 5.2 the 2.2 seconds are past the duration, so it hands over to the pre-show
    // with the delta held at 2.
    EXPECT_EQ(pan->exec()->Name, "pan");
    testHost.now = 5.2;
    EXPECT_EQ(pan->exec()->Name, "preShow");
    EXPECT_EQ(clock().panDelta, 2);
}

TEST_F(QIM068Test, AWinningBlockIsBrokenOnlyWithASingleRowOnTheReels) {
    SuperSymbols& supers = Supers(game);
    // The two hooks have to agree: both answer true for 1 and false for 2.
    EXPECT_TRUE(supers.OverRideSuperSymboltoSymbol(1, {3, 3}));
    EXPECT_FALSE(supers.OverRideSuperSymboltoSymbol(2, {3, 3}));
    EXPECT_TRUE(supers.SuperSymbolPanningOuts(1));
    EXPECT_FALSE(supers.SuperSymbolPanningOuts(2));
}

// Award parsing decides once: a state inserted after the spin takes the awards, told no name, and parsing runs after it.
TEST_F(QIM068Test, TheSpinAsksAwardParsingForTheNextStateOnlyOnce) {
    static int parses;
    // A static outlives the test, so it is set back here in case the test runs more than once in a
    // process.
    parses = 0;
    main().parseAwards->DetermineNextState = [](ParseAwards&, ParseAwards::Awards&) {
        ++parses;
        return std::string("winCycle");
    };
    Spin& spin = *game.MainStates.spin;
    // One act with one award gives parsing something to decide on; the replaced hook counts the
    // call and answers winCycle.
    game.GameResults["Main"].acts = {host::Act{.awards = {host::Award{.win = Money(100), .type = Plain}}}};
    spin.DetermineNextState();
    EXPECT_EQ(parses, 1);

    static std::vector<std::string> told;
    told.clear();
    const Ref<InsertedState> taker = game.Make<InsertedState>("takesAwards");
    // The condition notes the name it is given and accepts, so the inserted state takes over from
    // the spin.
    taker->EntryCondition = [](InsertedState&, std::string_view next) {
        told.emplace_back(next);
        return true;
    };
    // ShadowStates holds names only, so the state has to be added to the main states for the spin
    // to find it.
    game.MainStates.Add(taker);
    spin.ShadowStates = {"takesAwards"};
    // The iterator counts from one and points at the only entry.
    spin.ShadowIter = 1;
    // The empty name means that no next state is known yet: parsing has not run, which is also why
    // the inserted state was told an empty name.
    EXPECT_EQ(spin.DetermineNextState(), "");
    EXPECT_EQ(parses, 1) << "not asked ahead of the shadow state";
    EXPECT_THAT(told, testing::ElementsAre(""));
    ASSERT_TRUE(taker->afterFunctor);
    // Stands in for the end of the inserted state. Only now is parsing asked, which brings the
    // count from 1 to 2.
    taker->afterFunctor();
    EXPECT_EQ(parses, 2);
}

// With the zoom off the hidden table is set aside under the pop-up and the paytable, and put back when the cycle resumes
// after the pop-up alone.
TEST_F(QIM068Test, LeavingTheWinCycleParksRevertsOrDropsTheBrokenSuperSymbols) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    static int reverts;
    reverts = 0;
    Supers(game).RevertSuperSymbols = [](Game&) { ++reverts; };
    const std::map<int, std::map<int, bool>> hidden{{2, {{1, true}}}};
    for (const char* next : {"levelUp", "paytable"}) {
        game.HiddenSSTable = hidden;
        // Leaving for either state empties the table without a revert. Coming back from levelUp
        // restores it, while coming back from the paytable leaves it empty.
        winCycle.OnStateEnd(game.Make<State>(next).get());
        EXPECT_TRUE(game.HiddenSSTable.empty()) << next;
        winCycle.OnStateStart(game.Make<State>(next).get());
        EXPECT_EQ(game.HiddenSSTable, std::string_view(next) == "levelUp" ? hidden : decltype(hidden){}) << next;
    }
    EXPECT_EQ(reverts, 0);
    // The zoom stays on for the rest of the test, so the steps below all run with it.
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", true);
    game.HiddenSSTable = hidden;
    winCycle.OnStateEnd(game.Make<State>("levelUp").get());
    EXPECT_EQ(game.HiddenSSTable, hidden) << "with the zoom nothing changes";
    // Leaving for an ordinary state such as idle does revert the blocks, once.
    winCycle.OnStateEnd(game.Make<State>("idle").get());
    EXPECT_EQ(reverts, 1);
    // Into the bonus's own states the saved symbols are dropped, not restored.
    VisibleSymbolAttr& attributes = *game.VisibleSymbolAttr;
    attributes.PushAttribState(CellFieldOf<&SymbolCell::index>(), std::any(0));
    attributes.PushAttribState(CellFieldOf<&SymbolCell::name>(), std::any(std::string()));
    // Written after the push as a marker: a restore would replace it with the value saved before.
    main().SymbolAttr()[1][1].index = Major;
    winCycle.OnStateEnd(game.Make<State>("freeSpinMeterRollup").get());
    EXPECT_EQ(main().SymbolAttr()[1][1].index, Major);
    EXPECT_EQ(reverts, 1);
    // A pop puts back what is still saved. The marker surviving it shows that leaving the win
    // cycle emptied the saved states, not merely skipped the restore.
    attributes.PopAttribState(CellFieldOf<&SymbolCell::index>());
    EXPECT_EQ(main().SymbolAttr()[1][1].index, Major) << "nothing was left to restore";
}

TEST_F(QIM068Test, TheBellsReelFadeKeepsBonusSymbolsAsPlainSprites) {
    Grid<int> window = Plains();
    window[3][2] = Bonus;
    Show(window);
    testHost.SetScene({{"PRESENTATION/DIM_BY_REEL_FADE", "TRUE"}});
    game.MainStates.bell->DrawDim();
    const std::vector<std::string> drawn = testHost.log.Starting("Main.DrawSprite");
    ASSERT_EQ(drawn.size(), 2u);
    // The fade is one sprite over all the reels, placed at their top left corner of 160, 85. The
    // bonus symbol is drawn again after it and one layer higher, 6 over 5, so that it stays
    // bright.
    EXPECT_EQ(drawn[0], "Main.DrawSprite ReelFade 160 85 5");
    const CellPoint& cell = game.Settings2->Cell(3, 2);
    EXPECT_EQ(drawn[1], fmt::format("Main.DrawSprite B1 {} {} 6", cell.x, cell.y));
    testHost.SetScene({{"PRESENTATION/DIM_BY_REEL_FADE", ""}});
    testHost.log.clear();
    game.MainStates.bell->DrawDim();
    // Five reels of three rows are 15 cells; one holds the bonus symbol, which leaves 14 to dim.
    EXPECT_EQ(testHost.log.Starting("Slot.DrawSprite common_Dim").size(), 14u) << "cell by cell";
}

TEST_F(QIM068Test, ThreeRandomRowsStandAboveEachReel) {
    VisibleSymbolGrid& grid = main().VisibleSymbols;
    static_cast<Grid<int>&>(grid) = Plains();
    // The boot filled these rows with Plain, so they have to be emptied for Init to supply its
    // own. Only their number is checked, as the symbols are random.
    grid.Above = grid.Below = {};
    game.VisibleSymbolAttr->Init();
    for (int reel = 1; reel <= 5; ++reel) EXPECT_EQ(grid.Above[reel].size(), 3) << reel;
}

}  // namespace
}  // namespace rw::test
