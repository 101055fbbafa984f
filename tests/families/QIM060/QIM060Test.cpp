/*
 * Checks a family with six reels of four rows in which a super symbol can cover a block of cells:
 * an indicator stands in the block's top left cell and filler in the others. The struct boots the
 * game and puts a window at rest. The tests then call the symbol, win cycle, bell or rollup code
 * directly and read the host's log or its record of draws by name. To see a call inside the game,
 * a test replaces a hook with a lambda that reports through a static variable. The last test runs
 * whole frames by the clock.
 */
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM060/QIM060.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Symbols: 0 wild, 1 bonus, 2 a Major (M1), 3 and 4 plain (M2, M3); 11 the filler; 3302 three by three of the Major, 2203
// two by two of M2.
constexpr int Wild = 0, Bonus = 1, Major = 2, Plain = 3, Filler = 11, BigMajor = 3302, SmallPlain = 2203;

struct QIM060 : LayerGame {
    // Bound when BootFamily returns, so code that runs during the boot must not use this member
    // yet.
    Game& game = BootFamily();

    Game& BootFamily() {
        testHost.reels = 6;
        testHost.rows = 4;
        // The order fixes the indices that the tests use: B1 is 1, M1 is 2, M2 is 3, and FF is 11,
        // the same as FILLER_INDEX in the scene and the constant Filler.
        testHost.symbolNames = {"WW", "B1", "M1", "M2", "M3", "F5", "F6", "F7", "F8", "F9", "FG", "FF"};
        testHost.attributes = {{0, "Wild"}, {1, "Bonus"}, {2, "Major"}};
        testHost.slot.movies.insert("B1");  // win movies, so that the game is not the reduced one
        testHost.SetScene({{"SYMBOL/WIDTH", "196"},
                           {"SYMBOL/HEIGHT", "148"},
                           {"DIVIDER/WIDTH", "4"},
                           {"DIVIDER/HEIGHT", "6"},
                           {"REELS_TOP_LEFT/X", "100"},
                           {"REELS_TOP_LEFT/Y", "50"},
                           {"WINBOX_DIMENSIONS/WIDTH", "190.5"},
                           {"WINBOX_DIMENSIONS/HEIGHT", "140.5"},
                           {"SUPERSYMBOLS/INDICATOR_INDEX", "1000"},
                           {"SUPERSYMBOLS/FILLER_INDEX", "11"},
                           {"SUPERSYMBOLS/SUPERSYMBOLREEL", "011100"}});
        // The family builds on the super-symbol feature, so the feature stands first in the list.
        Game& booted = Boot({{"features/SUPERSYMBOLS"}, {"families/QIM060"}}, "DURNA_4X6_SETTINGS");
        for (const auto& [layer, depth] : {std::pair("WinBox", 5), {"ReelFade", 3}, {"SymbolStatic", 1}, {"SymbolAnimation", 2}})
            booted.LYT.Set(Cat("LAYERS.", layer), depth);
        // The main stage comes last so that it is the one in play when the boot ends. Both stages
        // get a window and, with it, their symbol attributes.
        for (const Ref<GameStage>& stage : {booted.BonusStage, booted.MainStage}) {
            booted.Stage = stage;
            Show(Plains(), booted);
        }
        // Drops what the boot has logged, so that the tests can count draw calls from zero.
        testHost.log.clear();
        return booted;
    }

    StageUtility& main() { return *game.MainUtility; }

    // The window at rest of the stage in play, column by column, with no rows above.
    void Show(const Grid<int>& window) { Show(window, game); }
    // Takes the game as an argument because BootFamily calls it before the member is bound.
    static void Show(const Grid<int>& window, Game& game) {
        VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
        static_cast<Grid<int>&>(grid) = window;
        // Both lists are emptied before Init, which gives a reel without rows above four random
        // ones. A test that needs certain rows above has to set them after Show.
        grid.Above = grid.Below = {};
        // Comes last, since the attributes are made from the grid as it stands.
        game.VisibleSymbolAttr->Init();
    }
    static Grid<int> Plains() { return Grid<int>::Filled(6, List<int>::Filled(4, Plain)); }

    // at() throws when no sprite of that name was drawn, so a test checks for the name first where
    // that can happen.
    const host::SpriteDraw& Sprite(std::string_view name) { return testHost.main.spriteDrawn.at(std::string(name)); }
};

struct QIM060Test : testing::Test, QIM060 {};

TEST_F(QIM060Test, TheSettingsAreTheFourRowTemplatesWithSixReelsAndTheFamilysArt) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(std::pair(settings.symbolImageWidth, settings.symbolImageHeight), std::pair(196.0, 148.0));
    EXPECT_EQ(std::pair(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::pair(196.0, 148.0));
    EXPECT_EQ(settings.reelOffsets.size(), 6);
    // One step is 196 + 4 = 200, so reel 6 starts at 100 + 1000 = 1100.
    EXPECT_EQ(settings.Cell(6, 4).x, 100 + 5 * (196 + 4)) << "six reels placed";
    EXPECT_EQ(settings.reelStripStart, (Point{100, 50}));
    EXPECT_FALSE(settings.creditMeter || settings.informationMeter || settings.creditsSummary || settings.leftGauge);
    EXPECT_EQ(settings.messageArea->center.x, 550);
    EXPECT_EQ(settings.messageArea->right.y, 653);
    EXPECT_EQ(settings.symbolOffsets.at("FG").animationOffset, (Point{-100, -74}));
    EXPECT_FALSE(settings.symbolOffsets.contains("B1"));
    EXPECT_TRUE(settings.animationsLayout) << "the template's";
}

// A lone Major or Wild takes its super symbol's one picture, shrunk into the cell from a source of four by four cells.
TEST_F(QIM060Test, ALoneWildIsDrawnFromItsSuperSymbolsPicture) {
    struct Case {
        const char* name;
        bool multipleMovies;
        std::string sourceWidth, sourceHeight, overrideWidth, overrideHeight;
        const char* sprite;
        double scaleX, scaleY;
    };
    // The symbol's own sprite is as large as the cell, so both of its scales are 1.
    const double plainX = 196.0 / 196, plainY = 148.0 / 148;
    // The scale is the cell over the source, which is n cells and n - 1 dividers long. Four cells
    // of 196 and three dividers of 4 make 796, so scaleX is 196 / 796, about 0.246; a source two
    // cells wide gives 196 / 396, about 0.495. An override with a width of 0 is dropped as a
    // whole: its height of 10 is not used either, and the scene's 6 stays.
    for (const Case& c : std::initializer_list<Case>{
             {"scene dividers", false, "", "", "", "", "WW_SS", 196.0 / (4 * 196 + 3 * 4), 148.0 / (4 * 148 + 3 * 6)},
             {"own sprite with multiple movies", true, "", "", "", "", "WW", plainX, plainY},
             {"source size", false, "2", "3", "", "", "WW_SS", 196.0 / (2 * 196 + 4), 148.0 / (3 * 148 + 2 * 6)},
             {"override of width 0 is not used", false, "", "", "0", "10", "WW_SS", 196.0 / (4 * 196 + 3 * 4), 148.0 / (4 * 148 + 3 * 6)},
             {"override", false, "", "", "2", "10", "WW_SS", 196.0 / (4 * 196 + 3 * 2), 148.0 / (4 * 148 + 3 * 10)},
         }) {
        // The same game serves all cases, so each one writes all of its inputs and leaves nothing
        // over from the case before.
        SuperSymbols& supers = Supers(game);
        supers.UseMultipleMovies = c.multipleMovies;
        supers.OverrideDividerSize = {c.overrideWidth.empty() ? 0 : std::stod(c.overrideWidth),
                                      c.overrideHeight.empty() ? 0 : std::stod(c.overrideHeight)};
        testHost.SetScene({{"SS_SOURCE_SIZE/WIDTH", c.sourceWidth}, {"SS_SOURCE_SIZE/HEIGHT", c.sourceHeight}});
        Grid<int> window = Plains();
        window[2][3] = Wild;
        Show(window);
        // WW_SS from an earlier case would otherwise still be in the map and satisfy the check for
        // the name.
        testHost.main.spriteDrawn.clear();
        game.Symbol->Draw(2, 3, "WW");
        ASSERT_TRUE(testHost.main.spriteDrawn.contains(c.sprite)) << c.name;
        EXPECT_DOUBLE_EQ(Sprite(c.sprite).scaleX, c.scaleX) << c.name;
        EXPECT_DOUBLE_EQ(Sprite(c.sprite).scaleY, c.scaleY) << c.name;
    }
}

TEST_F(QIM060Test, ACellWithoutItsSpriteIsDrawnOnlyForAMajorOrWildOrAnIndicator) {
    // M2 is the one sprite the host lists. The plain M3 is therefore skipped, while the Major and
    // the indicator are drawn under their _SS names, although those are not listed either.
    testHost.main.sprites = {"M2"};
    Grid<int> window = Plains();
    window[1][1] = 4;  // M3, without a sprite
    window[1][2] = Major;
    window[2][1] = SmallPlain;
    window[3][1] = window[2][2] = window[3][2] = Filler;
    Show(window);
    for (int segment = 1; segment <= 2; ++segment) game.Symbol->Draw(1, segment, testHost.symbolNames[window[1][segment]]);
    // Both calls pass the filler's name; what is drawn follows the cell. (2, 1) holds the
    // indicator and draws the block, (3, 1) is a filler cell and draws nothing.
    game.Symbol->Draw(2, 1, "FF");
    game.Symbol->Draw(3, 1, "FF");
    const std::vector<std::string> drawn = testHost.log.Starting("Main.DrawSprite");
    ASSERT_EQ(drawn.size(), 2u) << testing::PrintToString(drawn);
    EXPECT_THAT(drawn[0], testing::StartsWith("Main.DrawSprite M1_SS"));
    EXPECT_THAT(drawn[1], testing::StartsWith("Main.DrawSprite M2_SS")) << "the two by two";
}

TEST_F(QIM060Test, AnimateAnswersWhileTheMovieOrTheSuperSymbolsMoviePlays) {
    testHost.main.movies = {"M1_SS", "M2_SS"};
    // With two frames the first call on the lone Major answers true, and the second reaches the
    // movie's end and answers false.
    testHost.main.movieFrames = 2;
    Grid<int> window = Plains();
    window[1][1] = Major;
    window[2][1] = SmallPlain;
    window[3][1] = window[2][2] = window[3][2] = Filler;
    Show(window);
    Symbol& symbol = *game.Symbol;
    EXPECT_TRUE(symbol.Animate(1, 1, "M1_SS"));
    const host::MovieDraw lone = testHost.main.movieDrawn.at("M1_SS");
    EXPECT_DOUBLE_EQ(lone.scaleX, 196.0 / (4 * 196 + 3 * 4)) << "the single-source scale";
    EXPECT_FALSE(symbol.Animate(1, 1, "M1_SS"));
    EXPECT_FALSE(symbol.Ext<SuperSymbolCells>().isAnimating);
    // A pop-up moves only with both of a pair given.
    testHost.main.movies.insert("M2");
    symbol.Animate(4, 1, "M2", false, std::nullopt, 2.0, std::nullopt, 10.0);
    const host::MovieDraw popUp = testHost.main.movieDrawn.at("M2");
    EXPECT_EQ(popUp.x, game.Settings2->Cell(4, 1).x + 10);
    EXPECT_EQ(popUp.y, game.Settings2->Cell(4, 1).y);
    // F5 has no movie, so the answer comes from the indicator in the cell, whose movie is M2_SS.
    EXPECT_TRUE(symbol.Animate(2, 1, "F5")) << "the indicator's super-symbol movie plays";
}

TEST_F(QIM060Test, WinningCellsTakeTheirSymbolsMoviesWithSingleSourceNamesAndNoWinCycleMovies) {
    // M2WinCycle is present and must still not be chosen. B1Loop and B1 are both present, so the
    // choice between them shows the rule and not a missing movie.
    testHost.main.movies = {"WW_SS", "M2", "B1Loop", "B1", "M2WinCycle", "M2Loop"};
    Grid<int> window = Plains();
    window[1][1] = Wild;
    window[1][2] = Bonus;
    Show(window);
    Animate& animate = *game.MainStates.animate;
    WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_EQ(animate.GetMovieForPosition(1, 1), "WW_SS");
    EXPECT_EQ(animate.GetMovieForPosition(2, 2), "M2");
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), "WW_SS");
    EXPECT_EQ(winCycle.GetMovieForPosition(2, 2), "M2") << "no WinCycle movie";
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 2), "B1Loop");
    game.Settings2->animationsLoop = true;
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 2), "B1") << "the plain name while animations loop";
    game.Settings2->animationsLoop = false;
    // Once loop movies are asked for there is no way back to the plain name: M2 gives M2Loop, and
    // without that movie nothing, although M2 itself is still present.
    winCycle.UseLoopMovie = [](WinCycle&) { return true; };
    EXPECT_EQ(winCycle.GetMovieForPosition(2, 2), "M2Loop");
    testHost.main.movies.erase("M2Loop");
    EXPECT_EQ(winCycle.GetMovieForPosition(2, 2), std::nullopt);
}

TEST_F(QIM060Test, WinBoxesAreUntintedSizedByTheSceneAndNeverFrameTheBonusSymbol) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_EQ(winCycle.WinBoxSize.Width, 190.5);
    EXPECT_EQ(winCycle.CycleLength, 3.0);
    EXPECT_EQ(winCycle.Ext<SuperWinCycle>().SuperSymbolExtension, "");
    std::vector<std::string> calls;
    // The lambda below captures nothing, so it reaches the local vector through this static
    // pointer. The pointer outlives the vector and is therefore set again on each run.
    static std::vector<std::string>* seen;
    seen = &calls;
    winCycle.Ext<SuperSymbolWinCycle>().common_DrawWinIndicator = [](WinCycle&, std::optional<int> symbol, int, int,
                                                                     const host::Tint& color, bool split, bool triple) {
        seen->push_back(Cat(*symbol, " ", color.has_value(), " ", split, " ", triple));
    };
    const host::Tint red = host::Color{1, 1, 0, 0};
    // The bonus symbol and the missing symbol must both stop before the common drawing; the
    // recorder would dereference the empty optional. The wild's call gets through without its
    // tint, with split as given and triple turned off, which reads "0 0 1 0".
    winCycle.DrawWinIndicator(Bonus, 1, 1, red, false, false);
    winCycle.DrawWinIndicator(std::nullopt, 1, 2, red, false, false);
    winCycle.DrawWinIndicator(Wild, 1, 3, red, true, true);
    EXPECT_THAT(calls, testing::ElementsAre("0 0 1 0"));
}

TEST_F(QIM060Test, AMajorsOwnCelebrationPlaysOnceBeforeTheCommonOne) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    testHost.slot.movies.insert(winCycle.CelebrationMovie);
    testHost.main.movies = {"M1Celebration"};
    testHost.main.movieFrames = 2;
    main().highestWin = Major;
    // Four calls against a movie of two frames: M1Celebration is drawn twice and then no more,
    // while the common celebration is drawn in all four.
    for (int frame = 0; frame < 4; ++frame) winCycle.DoCelebration();
    EXPECT_EQ(testHost.log.Starting("Main.DrawMovie M1Celebration").size(), 2u) << "until it has played";
    EXPECT_EQ(testHost.log.Starting(Cat("Slot.DrawMovie ", winCycle.CelebrationMovie)).size(), 4u);
    // With a plain symbol as the highest win, M1Celebration must stay away although its movie is
    // still present.
    main().highestWin = Plain;
    testHost.log.clear();
    winCycle.DoCelebration();
    EXPECT_TRUE(testHost.log.Starting("Main.DrawMovie").empty());
}

TEST_F(QIM060Test, RollupsEndWithOneTerminatorOutsideCelebrations) {
    RollupPlayer& rollup = *game.RollupPlayer;
    // Outside a celebration the index picks the rollup but not its end: Rollup3 ends with the
    // plain RollupTerm. In a celebration the terminator carries the index too, as in RollupTerm5.
    rollup.index = 3;
    rollup.celebration = false;
    const RollupSounds plain = rollup.GetRollupSounds(Money(600), Money(100));
    EXPECT_EQ(std::pair(plain.rollup, plain.term), std::pair(std::string("Rollup3"), std::string("RollupTerm")));
    rollup.index = 5;
    rollup.celebration = true;
    EXPECT_EQ(rollup.GetRollupSounds(Money(6000), Money(100)).term, "RollupTerm5");
}

// Unforced, a winning super symbol breaks only with no row on the reels: one row of it there keeps it whole.
TEST_F(QIM060Test, AWinningSuperSymbolBreaksUnforcedOnlyWithNoRowOnTheReels) {
    SuperSymbols& supers = Supers(game);
    EXPECT_TRUE(supers.OverRideSuperSymboltoSymbol(0, {3, 3}));
    EXPECT_FALSE(supers.OverRideSuperSymboltoSymbol(1, {3, 3}));
}

// Broken super symbols stay broken while the pop-up, the paytable or a bonus transition takes over.
TEST_F(QIM060Test, LeavingTheWinCycleRevertsOrKeepsTheBrokenSuperSymbols) {
    // The two results are separate: reverted tells whether the super symbols are made whole again,
    // emptied whether HiddenSSTable is cleared. The level-up leaves them broken and still clears
    // the table.
    struct Case {
        const char* stage;
        const char* next;
        bool nextStage, zoom;
        bool reverted, emptied;
    };
    // The paytable with the zoom on is the one case here that keeps the table as well. In the
    // bonus stage Transition7 leaves them broken without a next stage in the act, while Branch
    // reverts them.
    for (const Case& c : std::initializer_list<Case>{
             {"Main", "idle", false, false, true, true},
             {"Main", "Transition3", true, false, false, true},
             {"Main", "levelUp", false, false, false, true},
             {"Main", "paytable", false, true, false, false},
             {"Bonus", "Transition7", false, false, false, true},
             {"Bonus", "Branch", false, false, true, true},
         }) {
        // Compared as a string_view, since == on two const char pointers would compare addresses.
        game.Stage = std::string_view(c.stage) == "Bonus" ? game.BonusStage : game.MainStage;
        game.GameResults[c.stage].acts = {host::Act{}};
        // Acts count from 1, so this is the one act assigned in the line above.
        if (c.nextStage) game.GameResults[c.stage].acts[1].nextStageKey = "Bonus";
        game.LYT.Set("WINCYCLE.ZOOM.ZOOM", c.zoom);
        Show(Plains());
        // Static because the hook's lambda captures nothing. It keeps its value between the cases
        // and is set to false for each.
        static bool reverted;
        reverted = false;
        // The replacement clears the table itself, so a reverted case is also an emptied one. In
        // the cases emptied without a revert, OnStateEnd has to do the clearing.
        Supers(game).RevertSuperSymbols = [](Game& game) {
            reverted = true;
            game.HiddenSSTable.clear();
        };
        game.HiddenSSTable = {{2, {{1, true}}}};
        // Held in a Ref so that the raw pointer handed to OnStateEnd stays valid during the call
        // and the checks.
        const Ref<State> next = game.Make<State>(c.next);
        WinCycle& winCycle = std::string_view(c.stage) == "Bonus" ? *game.BonusStates.winCycle : *game.MainStates.winCycle;
        winCycle.OnStateEnd(next.get());
        EXPECT_EQ(reverted, c.reverted) << c.stage << " " << c.next;
        EXPECT_EQ(game.HiddenSSTable.empty(), c.emptied) << c.stage << " " << c.next;
    }
}

TEST_F(QIM060Test, TheReturnFromBonusWinCycleKeepsThemBrokenOnlyUnderTheLevelUp) {
    static int reverts;
    reverts = 0;
    // This replacement counts and leaves the table alone, so an empty table at the end is the win
    // cycle's own work.
    Supers(game).RevertSuperSymbols = [](Game&) { ++reverts; };
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    game.HiddenSSTable = {{2, {{1, true}}}};
    state.OnStateEnd(game.Make<State>("paytable").get());
    EXPECT_EQ(reverts, 1);
    // A count that stays at 1 shows that the level-up does not revert, where the paytable before
    // it did.
    state.OnStateEnd(game.Make<State>("levelUp").get());
    EXPECT_EQ(reverts, 1);
    EXPECT_TRUE(game.HiddenSSTable.empty());
}

// Without the shared dim each dimming cell gets one, and the super symbols on the reels are dimmed once each as blocks.
TEST_F(QIM060Test, TheBellDimsCellByCellAndSuperSymbolsAsBlocks) {
    Bell& bell = *game.MainStates.bell;
    SuperSymbolBell& blocks = bell.Ext<SuperSymbolBell>();
    Grid<int> window = Plains();
    window[1][1] = Bonus;
    window[2][1] = BigMajor;  // reels 2 to 4, rows 1 to 3
    // Row 1 of reel 2 holds the indicator, so the filler starts at row 2 there and at row 1 on
    // reels 3 and 4: eight fillers and one indicator for the nine cells.
    for (int reel = 2; reel <= 4; ++reel)
        for (int row = reel == 2 ? 2 : 1; row <= 3; ++row) window[reel][row] = Filler;
    window[5][4] = SmallPlain;  // below the reels but for its top row... on a reel of its own
    Show(window);
    // A block reaching onto the reels from above: its filler cells are neither dimmed nor found.
    window[6][1] = Filler;
    Show(window);
    // Set after Show, which empties the rows above and lets Init fill them with random symbols.
    main().VisibleSymbols.Above.Grow(6) = List<int>{SmallPlain};
    // OnStateStart has to drop this entry, or the table would hold three.
    blocks.SuperSymbolTable.push_back({1, 1, {1, 1}});  // from an earlier screen
    bell.OnStateStart(nullptr);
    bell.DrawDim();
    const std::vector<std::string> dims = testHost.log.Starting("Slot.DrawSprite common_Dim");
    // From 24 cells go the bonus symbol, the nine of the big block, the indicator on reel 5 and
    // the filler on reel 6, which leaves 12 dims; one for each of the two blocks makes 14. Cell
    // (6, 4) still holds M2 and is among the 12.
    const int cells = 6 * 4 - 1 - 9 - 1 - 1;
    EXPECT_EQ(dims.size(), static_cast<std::size_t>(cells) + 2) << "the cells, then the two blocks on the reels";
    ASSERT_EQ(blocks.SuperSymbolTable.size(), 2u);
    // The table counts from 1, and an entry stands at its indicator's cell.
    EXPECT_EQ(std::pair(blocks.SuperSymbolTable[1].reel, blocks.SuperSymbolTable[1].segment), std::pair(2, 1));
    EXPECT_EQ(std::pair(blocks.SuperSymbolTable[2].reel, blocks.SuperSymbolTable[2].segment), std::pair(5, 4));
}

TEST_F(QIM060Test, TheBellFallsThroughItsWaysByTheAssetsPresent) {
    Bell& bell = *game.MainStates.bell;
    Grid<int> window = Plains();
    window[3][2] = Bonus;
    Show(window);
    // The scene asks for the reel fade, but the main sprites lack ReelFade in the first round, so
    // the bell falls back to one common_Dim.
    testHost.SetScene({{"PRESENTATION/DIM_BY_REEL_FADE", "TRUE"}});
    testHost.slot.sprites = {"common_Dim"};
    testHost.main.sprites = {"B1", "M2"};
    bell.DrawDim();
    EXPECT_EQ(testHost.log.Starting("Slot.DrawSprite common_Dim").size(), 1u) << "no ReelFade: the whole area";
    // Six symbols and five dividers are 1196 wide; divided by 4 that is 299.
    EXPECT_DOUBLE_EQ(testHost.slot.spriteDrawn.at("common_Dim").scaleX, std::ceil((6 * 196 + 5 * 4) / 4.0));
    // M2 has a sprite as well, so a single draw means that the plain cells stay under the dim.
    EXPECT_EQ(testHost.log.Starting("Main.DrawSprite").size(), 1u) << "only the bonus symbol drawn again";
    testHost.log.clear();
    testHost.main.sprites.insert("ReelFade");
    bell.DrawDim();
    ASSERT_EQ(testHost.log.Starting("Main.DrawSprite").size(), 2u);
    // Second in the log, because the bonus symbol has to be drawn after the fade to stand out from
    // it.
    EXPECT_THAT(testHost.log.Starting("Main.DrawSprite")[1], testing::StartsWith("Main.DrawSprite B1 "));
    EXPECT_TRUE(testHost.main.spriteDrawn.at("ReelFade").color.has_value()) << "tinted with the dim";
}

TEST_F(QIM060Test, TheSymbolAttributesStartWithFourRandomRowsAboveEachReelThatLacksThem) {
    // Values from both ends of the random range: neither may lead to the wild at 0 or to the last
    // two names, FG at 10 and FF at 11.
    testHost.randoms = {0.0, 0.99};
    Grid<int> window = Plains();
    VisibleSymbolGrid& grid = main().VisibleSymbols;
    static_cast<Grid<int>&>(grid) = window;
    grid.Above = grid.Below = {};
    // Reel 2 brings rows of its own, fewer than the four that Init gives; Init must neither
    // replace nor extend them.
    grid.Above.Grow(2) = List<int>{5, 6};
    grid.Below.Grow(2) = List<int>{7, 8};
    game.VisibleSymbolAttr->Init();
    EXPECT_EQ(grid.Above[1].size(), 4);
    for (const int symbol : grid.Above[1]) EXPECT_TRUE(symbol >= 1 && symbol <= 9) << symbol;
    EXPECT_EQ(grid.Above[2], (List<int>{5, 6})) << "a reel's list stays";
    EXPECT_EQ(grid.Below[2], (List<int>{7, 8}));
    // Above runs from the top down, so its last entry touches the reels, while AboveSymbolAttr
    // counts upwards from them: its index 1 is the 6 of {5, 6}.
    EXPECT_EQ(main().AboveSymbolAttr[2][1].index, 6) << "the row touching the reels";
    EXPECT_EQ(main().SymbolAttr()[3][4].name, "M2");
}

TEST_F(QIM060Test, ClearingTheAnimateMatrixClearsTheSuperSymbolMatricesOfBothRecords) {
    for (StageUtility* utility : {game.MainUtility.get(), game.BonusUtility.get()}) {
        SuperSymbolUtility& matrices = utility->Ext<SuperSymbolUtility>();
        matrices.BigAnimateMatrix.Grow(6).Grow(4) = true;
        matrices.AboveAnimateMatrix.Grow(1).Grow(1) = true;
        utility->AnimateMatrix.Grow(3).Grow(2) = true;
        utility->ClearAnimateMatrix();
        EXPECT_FALSE(matrices.BigAnimateMatrix[6][4] || matrices.AboveAnimateMatrix[1][1] || utility->AnimateMatrix[3][2]);
        // Clearing sets the cells to false and keeps them, so reel 6 still has its four.
        EXPECT_EQ(matrices.BigAnimateMatrix[6].size(), 4);
    }
    FillSuperSymbolAboveMatrix(game);
    const Grid<int>& above = main().Ext<SuperSymbolUtility>().BigReelAbove;
    EXPECT_EQ(above.size(), 6);
    EXPECT_EQ(above[6].size(), 4);
}

// The math screen's three links share their components' reset, so the outro goes on with the loop where it stood.
TEST_F(QIM060Test, TheMathScreenPlaysItsLoopTwiceBetweenIntroAndOutro) {
    testHost.slot.movies = {"BonusToMathscreenIntro", "BonusToMathscreenLoop", "BonusToMathscreenOutro"};
    testHost.slot.movieFrames = 3;
    const Ref<State> intro = game.TransitionStates.Find("Mathscreen");
    ASSERT_TRUE(intro);
    game.Stage = game.BonusStage;
    game.GameResults["Bonus"].acts = {host::Act{}};
    game.CurrentBonusState = intro;
    std::vector<std::string> states;
    // Forty steps of 0.1 are the upper bound; the loop also ends when the bonus has no current
    // state left.
    for (int frame = 0; frame < 40 && game.CurrentBonusState; ++frame) {
        testHost.now += 0.1;
        host::Frame(game);
        // Notes a state when its name changes, which gives the path through the links and not an
        // entry for each frame.
        if (game.CurrentBonusState && (states.empty() || states.back() != game.CurrentBonusState->Name))
            states.push_back(game.CurrentBonusState->Name);
    }
    // Three frames played twice make at least six draws.
    EXPECT_GE(testHost.log.Starting("Slot.DrawMovie BonusToMathscreenLoop").size(), 6u);
    EXPECT_GE(states.size(), 3u) << testing::PrintToString(states);
    // The family's movie component draws at (0, 0) at scale 1.
    const host::MovieDraw& outro = testHost.slot.movieDrawn.at("BonusToMathscreenOutro");
    EXPECT_EQ(std::tuple(outro.x, outro.y, outro.scaleX), std::tuple(0.0, 0.0, 1.0));
}

}  // namespace
}  // namespace rw::test
