/*
 * Exercises the win cycle, the state that walks through an act's awards and their paylines while
 * it draws the winning cells, boxes and movies and sets the messages. A typical test fills in the
 * awards and settings, enters the state at a given time and moves the clock on with Frame or
 * Steps, since what is shown depends on the time passed. Results are read from the state and
 * utility objects, from the printed lines and from the test host's log of draws and sounds.
 * Entering draws a frame by itself, so some tests check the log straight after it. The layers'
 * functions capture nothing, so what they record lives in static or namespace variables that a
 * test resets before use.
 */
#include "common/Library/Events.h"
#include "common/MainStates/PlainBonusArt.h"
#include "common/MainStates/WinCycle.h"
#include "tests/common/MainStates/WinStates.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// Google Test builds a new fixture for each test, so the values set in the constructor hold again
// at the start of every one, whatever the test before it changed.
struct WinCycleTest : WinStatesTest {
    // Bound before the constructor's body runs, so the base fixture must have made the game and
    // its win cycle by then.
    WinCycle& winCycle = *game.MainStates.winCycle;
    StageUtility& utility = *game.MainUtility;

    WinCycleTest() {
        // The times in the tests follow from this length. More than 2 seconds must pass for a
        // step: a frame at 2.0 still shows the first payline and one at 2.1 has moved on.
        winCycle.CycleLength = 2;
        // With this off, the boxes are logged as Slot.DrawSprite. The tests that look for box
        // movies turn it on and clear game.LITE as well.
        winCycle.AnimatedWinbox = false;
        winCycle.WinBoxSize = {100, 100};
        winCycle.CelebrationMovie = "MobileCelebration";
    }

    // The award and payline shown after each frame at these times.
    std::vector<std::pair<int, int>> Steps(std::initializer_list<double> times) {
        // A pair tells what its frame left on show. Both numbers count from 1, and the second is a
        // place in the award's list of paylines, not a payline number.
        std::vector<std::pair<int, int>> steps;
        for (const double now : times) {
            Frame(now);
            steps.emplace_back(utility.CurrentAward, utility.CurrentLine);
        }
        return steps;
    }
};

TEST_F(WinCycleTest, EachPaylineShowsForACycleLengthThenTheNextAwardAndThePassRepeats) {
    // The last award has no paylines at all and still takes one step, seen below as (3, 1).
    TheAct().awards = {Line(30, {1, 3, 2}, {{0, 0}, {1, 0}, {2, 0}}), Line(20, {2}, {{0, 1}, {1, 1}, {2, 1}}),
                       Line(10, {}, {{4, 2}, {3, 2}})};
    Enter(game.MainStates.winCycle);
    EXPECT_EQ(utility.CurrentAward, 1);
    EXPECT_FALSE(utility.allAwardsShown);
    // The frame at 4.0 is too early: the second payline came up at 2.1 and has stood for only 1.9
    // seconds. The frames that step from 4.2 on each come 2.1 seconds after the step before.
    EXPECT_THAT(Steps({2.0, 2.1, 4.0, 4.2, 6.3, 8.4}),
                ElementsAre(std::pair(1, 1), std::pair(1, 2), std::pair(1, 2), std::pair(1, 3), std::pair(2, 1), std::pair(3, 1)));
    EXPECT_FALSE(utility.allAwardsShown);
    // The pass counts as complete when the cycle comes back to the first award, not when the last
    // one comes up: at 8.4 award 3 is on show and the flag is still false.
    Frame(10.5);
    EXPECT_EQ(std::pair(utility.CurrentAward, utility.CurrentLine), std::pair(1, 1));
    EXPECT_TRUE(utility.allAwardsShown);
    // Each step describes the payline now shown, in its colour: paylines 3 and 2 are colours 2 and 1.
    EXPECT_THAT(Printed("ShowWin"), ElementsAre("ShowWin 30 line 2 red 0.2", "ShowWin 30 line 3 red 0.1", "ShowWin 20 line 1 red 0.1",
                                                "ShowWin 10 line 1 red 1", "ShowWin 30 line 1 red 0"));
    EXPECT_EQ(utility.messages.left.text, "pays 30 line 1");
    EXPECT_EQ(Current(), "winCycle");
}

TEST_F(WinCycleTest, GroupedPaylinesAndWaysGamesTakeOneStepPerAward) {
    // Either condition alone must stop the walk through single paylines: the first round groups
    // them in a game without ways, the second has ways with the grouping off.
    for (const bool ways : {false, true}) {
        SCOPED_TRACE(ways);
        testHost.mathFlags["Main"] = ways ? "Ways" : "";
        game.LYT.Set("WINCYCLE.GROUP_PAYLINES", !ways);
        TheAct().awards = {Line(30, {1, 2, 3}, {{0, 0}}), Line(20, {2, 1}, {{0, 1}})};
        // A round ends on award 2, so the position is put back before the state is entered again.
        utility.CurrentAward = utility.CurrentLine = 1;
        Enter(game.MainStates.winCycle, 100);
        // The first award's three paylines share one step, so the line stays at 1 while the award
        // goes 2, 1, 2.
        EXPECT_THAT(Steps({102.1, 104.2, 106.3}), ElementsAre(std::pair(2, 1), std::pair(1, 1), std::pair(2, 1)));
        // Leaves the state so that the next round is a true entry; the clock then goes back from
        // 110 to 100.
        Enter(elsewhere, 110);
    }
}

TEST_F(WinCycleTest, WaysAwardsTakeTheTenColoursInTurn) {
    EXPECT_EQ(WayColor(1), (Color{1, 1, 0, 0}));
    EXPECT_EQ(WayColor(2), (Color{1, 0.5, 0.5, 1}));
    EXPECT_EQ(WayColor(5), (Color{1, 1, 0, 1}));
    // Index 6 looks like 1 and 10 like 5, so colours recur within the first ten; 14 lies past them
    // and comes round to 4.
    EXPECT_EQ(WayColor(6), WayColor(1));
    EXPECT_EQ(WayColor(10), WayColor(5));
    EXPECT_EQ(WayColor(14), WayColor(4));
}

// A skip rule returns true for an award to pass over. These rules tell awards apart by their win,
// so the awards in the test need different wins.
bool SkipSecond(WinCycle&, const Award& award) {
    return award.win == 20;
}
// This rule also holds for the first award, which is how the test shows that the start of a pass
// is not subject to it.
bool SkipFirstAndLast(WinCycle&, const Award& award) {
    return award.win == 10 || award.win == 40;
}

TEST_F(WinCycleTest, TheSkipRulePassesOverAwardsButEveryPassStartsAtTheFirst) {
    TheAct().awards = {Line(10, {1}, {{0, 0}}), Line(20, {2}, {{0, 1}}), Line(30, {3}, {{0, 2}}), Line(40, {1}, {{1, 0}})};
    winCycle.SkipAward = SkipSecond;
    Enter(game.MainStates.winCycle);
    EXPECT_THAT(Steps({2.1, 4.2, 6.3}), ElementsAre(std::pair(3, 1), std::pair(4, 1), std::pair(1, 1)));
    // The rule is asked at each step, so a new one works while the state runs. From award 1 the
    // cycle goes to 2 and 3, passes over 4 and starts again at 1, although the rule would turn
    // that one down too.
    winCycle.SkipAward = SkipFirstAndLast;
    EXPECT_THAT(Steps({8.4, 10.5, 12.6}), ElementsAre(std::pair(2, 1), std::pair(3, 1), std::pair(1, 1)));
    EXPECT_TRUE(utility.allAwardsShown);
}

// Holds the win of each award a banner was asked for, in order, with nullopt for a call without an
// award. It outlives a test, so the test clears it first.
std::vector<std::optional<std::int64_t>> bannersAsked;
// The award is null when none is left, so the pointer is tested before its win is read.
void RecordBanner(WinCycle&, const Award* award) {
    bannersAsked.push_back(award ? std::optional(award->win.ToInteger()) : std::nullopt);
}

TEST_F(WinCycleTest, EachStepAsksForTheWinBannerOfItsAwardAndForNoneOnceNoAwardIsLeft) {
    bannersAsked.clear();
    winCycle.CycleWinBanner = RecordBanner;
    TheAct().awards = {Line(10, {1}, {{0, 0}}), Line(20, {2}, {{0, 1}})};
    Enter(game.MainStates.winCycle);
    // Only the frames matter here, so the returned positions are dropped. Entry asks for 10, and
    // the two steps for 20 and then 10 again.
    Steps({2.1, 4.2});
    TheAct().awards.clear();
    // Called directly, with the list emptied while the state is on: it must return null and still
    // ask for a banner once, without an award.
    EXPECT_EQ((*winCycle.CycleAward)(winCycle), nullptr);
    EXPECT_THAT(bannersAsked, ElementsAre(10, 20, 10, std::nullopt));
}

TEST_F(WinCycleTest, OnTheLastActGameOverAndTheTotalWinTakeTurnsOnceTheRollUpHasEnded) {
    TheAct().awards = {Line(30, {1}, {{0, 0}})};
    winCycle.totalWin = 30;
    // Raised by hand and kept up until the test clears it, so the awards can all have been shown,
    // as at 2.1, while the right-hand message still has to wait.
    game.Ext<FlowRecord>().rollingUp = true;
    Enter(game.MainStates.winCycle);
    Frame(2.1);
    EXPECT_TRUE(utility.allAwardsShown);
    Frame(3.5);
    EXPECT_EQ(utility.messages.right.text, "");
    game.Ext<FlowRecord>().rollingUp = false;
    // The first frame that finds the roll-up over notes its own time as rollupEndTime, and the
    // turns are counted from there.
    Frame(3.6);
    EXPECT_EQ(utility.messages.right.text, "Game Over");
    EXPECT_EQ(winCycle.rollupEndTime, 3.6);
    // At 6.5 the text has stood for 2.9 seconds and stays; at 6.7 it has stood for 3.1 and
    // changes. The frame at 9.8 is again 3.1 seconds later and changes it back.
    Frame(6.5);
    EXPECT_EQ(utility.messages.right.text, "Game Over");
    Frame(6.7);
    // Only the opening words are fixed here. The text is streamed so that a failure shows the
    // whole of it.
    EXPECT_TRUE(utility.messages.right.text.starts_with("GAME PAYS ")) << utility.messages.right.text;
    Frame(9.8);
    EXPECT_EQ(utility.messages.right.text, "Game Over");
    // The player may spin again once the roll-up is over, on every such frame.
    EXPECT_THAT(Printed("Enable"), ElementsAre("Enable on", "Enable on", "Enable on", "Enable on"));
}

TEST_F(WinCycleTest, AnActThatIsNotTheLastNeitherSwapsMessagesNorEnablesInput) {
    // A second act, even an empty one, is enough to make the current act not the last.
    game.GameResults["Main"].acts.push_back({});
    TheAct().awards = {Line(30, {1}, {{0, 0}})};
    winCycle.totalWin = 30;
    Enter(game.MainStates.winCycle);
    // The frames are 3.1 seconds apart, long enough for the messages to change places if they were
    // allowed to.
    for (const double now : {2.1, 5.2, 8.3}) Frame(now);
    EXPECT_EQ(utility.messages.right.text, "");
    EXPECT_THAT(Printed("Enable"), ElementsAre());

    // The act is now the last of its list but leads on to another stage, and that too must keep
    // the input off.
    game.GameResults["Main"].acts.resize(1);
    TheAct().nextStageKey = "Bonus";
    Frame(11);
    EXPECT_THAT(Printed("Enable"), ElementsAre());
}

TEST_F(WinCycleTest, EnteringMarksTheAwardAndLeavingEndsTheRollUpAndPutsEverythingBack) {
    // An award's cells count reels and segments from 0, whereas Cell counts from 1: {1, 1} is read
    // back as Cell(2, 2).
    TheAct().awards = {Line(30, {1}, {{0, 0}, {1, 1}})};
    // The roll-up is still running when the state is left, and that is what the Slam line below
    // answers to.
    game.Ext<FlowRecord>().rollingUp = true;
    Enter(game.MainStates.winCycle);
    // The layer is 12 only while the state is on; leaving puts it back to 10.
    EXPECT_EQ(game.Layer("SymbolAnimation"), 12);
    EXPECT_TRUE(Cell(1, 1).winningSymbol);
    EXPECT_TRUE(Cell(2, 2).winningSymbol);
    EXPECT_FALSE(Cell(3, 3).winningSymbol);
    // Gives leaving a hidden cell to show again.
    game.VisibleSymbolAttr->Hide(1, 1);

    Enter(elsewhere);
    EXPECT_THAT(Printed("Slam"), ElementsAre("Slam"));
    EXPECT_EQ(game.Layer("SymbolAnimation"), 10);
    EXPECT_FALSE(Cell(1, 1).winningSymbol);
    EXPECT_TRUE(Cell(1, 1).show);
}

TEST_F(WinCycleTest, ACellOutsideTheGridIsReportedAndSkipped) {
    // Reel 6 counted from 0 is 7 counted from 1, hence [7][1] in the message. The bad cell stands
    // between two good ones, so the counts of 2 show that the work goes on past it.
    TheAct().awards = {Line(30, {1}, {{0, 0}, {6, 0}, {1, 0}})};
    game.LYT.Set("WINCYCLE.SHOW_WINBOX", true);
    Enter(game.MainStates.winCycle, 0.5);
    EXPECT_THAT(testHost.printed, testing::Contains("<!> MarkWinningSegments: there is no symbol at [7][1]!"));
    // Looking up the movie of a single cell must cope with the same position, and gives an empty
    // result.
    EXPECT_FALSE(winCycle.GetMovieForPosition(7, 1));
    // Both cells inside the grid are drawn and framed.
    EXPECT_EQ(testHost.log.Starting("Slot.DrawSprite WinBox").size(), 2u);
    EXPECT_EQ(testHost.log.Starting("Main.DrawSprite M1").size(), 2u);
}

TEST_F(WinCycleTest, AWinningSpriteBlinksOutDuringTheFlashPartOfEverySecond) {
    TheAct().awards = {Line(30, {1}, {{0, 0}})};
    // The flash part is the first quarter of each second on the clock, not of the time since
    // entry. 0.1 and 1.2 fall inside it and draw nothing; 0.3 and 1.9 fall outside. At 0.3 only
    // 0.2 seconds have passed since entry, yet the sprite is drawn.
    winCycle.FlashLength = 0.25;
    testHost.main.sprites.insert("M1");
    Enter(game.MainStates.winCycle, 0.1);
    Frame(0.3);
    Frame(1.2);
    Frame(1.9);
    EXPECT_THAT(testHost.log.Starting("Main.DrawSprite M1"), ElementsAre("Main.DrawSprite M1 100 100 12", "Main.DrawSprite M1 100 100 12"));
}

// Makes every wild count double, whatever the stage is asked about, so a wild in an award calls
// for the double box.
int DoubleWild(GameStage&, int) {
    return 2;
}

TEST_F(WinCycleTest, AWildOnADoublingAwardGetsTheDoubleBoxAndTheOthersPlainOnes) {
    // Each inner list is one reel, so the wild, symbol 0, lands in the award's cell {0, 0}, and
    // symbol 2, drawn as M1, in {1, 0}.
    Window({{0, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
    TheAct().awards = {Line(30, {1}, {{0, 0}, {1, 0}})};
    game.Stage->GetWildMultiple = DoubleWild;
    game.LYT.Set("WINCYCLE.SHOW_WINBOX", true);
    winCycle.AnimatedWinbox = true;
    game.LITE = false;
    testHost.slot.movies.insert("WinBox");
    testHost.slot.movies.insert("DoubleWinBox");
    Enter(game.MainStates.winCycle, 0.5);
    EXPECT_THAT(testHost.log.Starting("Slot.DrawMovie"), ElementsAre("Slot.DrawMovie DoubleWinBox", "Slot.DrawMovie WinBox"));
}

// An award's wilds are kept from frame to frame: a wild come into one of its cells, or a change of its type, shows in the
// next frame's boxes.
TEST_F(WinCycleTest, AnAwardsWildBoxesFollowItsCellsAndItsTypeFromFrameToFrame) {
    Window({{2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
    TheAct().awards = {Line(30, {1}, {{0, 0}, {1, 0}})};
    testHost.wildQuantities[2] = 2;
    game.LYT.Set("WINCYCLE.SHOW_WINBOX", true);
    Enter(game.MainStates.winCycle, 0.5);
    // A double box is a whole box and its half.
    EXPECT_EQ(testHost.log.Starting("Slot.DrawSprite WinBox").size(), 2u);
    // The changes add up: the wild from the first case is still in its cell in the second, so only
    // the type can bring the count down. The 3 is a double box, counted as two sprites, and the
    // other cell's plain one.
    const struct {
        const char* name;
        std::function<void()> change;
        std::size_t boxes;
    } cases[] = {
        {"a wild in the first cell", [&] { utility.VisibleSymbols[1][1] = 0; }, 3},
        {"a type that doubles nothing", [&] { TheAct().awards[1].type = 3; }, 2},
    };
    double now = 0.5;
    for (const auto& [name, change, boxes] : cases) {
        change();
        // Cleared just before the frame, so the count covers that frame alone.
        testHost.log.clear();
        Frame(now += 0.1);
        EXPECT_EQ(testHost.log.Starting("Slot.DrawSprite WinBox").size(), boxes) << name;
    }
}

// With the paylines shown, each cell that ShouldDrawAward lets through has the overlay drawn behind it: the library's where
// the win cycle names one, or a layer's.
struct Overlays {
    const char* name;
    // Applied after the test has set its own values, so a case can undo them, as those that clear
    // BackgroundOverlayAsset do.
    void (*layer)(WinCycle&);
    // The number of Tile sprites, and of calls to a layer's own overlay, expected for the award's
    // three cells.
    std::size_t tiles, calls;
};

struct OverlayCells : WinCycleTest, testing::WithParamInterface<Overlays> {
    // Static so that a function without captures can count in it. The cases share it, so the test
    // sets it to 0 before entering.
    static inline std::size_t calls = 0;
};

TEST_P(OverlayCells, AreThoseThatAreDrawn) {
    // The second cell holds symbol 3 and its neighbours 2, so a rule that turns down 3 leaves two
    // of the three cells.
    Window({{2, 3, 4}, {3, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
    TheAct().awards = {Line(30, {1}, {{0, 0}, {1, 0}, {2, 0}})};
    game.LYT.Set("WINCYCLE.SHOW_PAYLINES", true);
    testHost.main.sprites = {"Tile"};
    winCycle.BackgroundOverlayAsset = "Tile";
    calls = 0;
    GetParam().layer(winCycle);
    Enter(game.MainStates.winCycle, 0.5);
    EXPECT_EQ(testHost.log.Starting("Main.DrawSprite Tile").size(), GetParam().tiles);
    EXPECT_EQ(calls, GetParam().calls);
}

// The name becomes part of the test's name, for which Google Test takes only letters, digits and
// underscores, and no duplicates; hence names without spaces.
INSTANTIATE_TEST_SUITE_P(
    WinCycleTest, OverlayCells,
    testing::Values(Overlays{"Library", [](WinCycle&) {}, 3, 0},
                    Overlays{"NoAsset", [](WinCycle& state) { state.BackgroundOverlayAsset.clear(); }, 0, 0},
                    Overlays{"TileOverlay",
                             [](WinCycle& state) {
                                 state.BackgroundOverlayAsset.clear();
                                 // Another way to the library's overlay: without a
                                 // BackgroundOverlayAsset, these two settings together give the
                                 // same three tiles.
                                 state.UseBGImage = true;
                                 state.TileOverlayAsset = "Tile";
                             },
                             3, 0},
                    Overlays{"ShouldDrawAward",
                             [](WinCycle& state) { state.ShouldDrawAward = [](WinCycle&, int symbol) { return symbol != 3; }; }, 2, 0},
                    Overlays{"LayersOverlay",
                             [](WinCycle& state) {
                                 state.BackgroundOverlayAsset.clear();
                                 // A layer's own overlay is called for each of the three cells
                                 // even with the asset's name empty. It only counts, so no tile
                                 // reaches the log.
                                 state.DrawBackgroundOverlay = [](WinCycle&, int, int) { ++OverlayCells::calls; };
                             },
                             0, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// A layer's drawing of the cells, or its answer for their symbol, leaves the boxes and movies to what the symbols are.
struct CellLayer {
    const char* name;
    void (*layer)(WinCycle&);
    // In the order of the award's cells, so the wild's box comes first.
    std::vector<std::string> boxes;
    // How often M1's win movie is drawn. The assets hold no movie for the wild, so its cell adds
    // to the count only when it is taken for symbol 2.
    std::size_t movies;
};

struct LayerCells : WinCycleTest, testing::WithParamInterface<CellLayer> {};

TEST_P(LayerCells, KeepTheBoxesAndMoviesOfTheSymbolsDrawn) {
    Window({{0, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
    TheAct().awards = {Line(30, {1}, {{0, 0}, {1, 0}})};
    game.Stage->GetWildMultiple = DoubleWild;
    game.LYT.Set("WINCYCLE.SHOW_WINBOX", true);
    winCycle.AnimatedWinbox = true;
    game.LITE = false;
    testHost.slot.movies = {"WinBox", "DoubleWinBox"};
    testHost.main.movies = {"M1WinCycle"};
    GetParam().layer(winCycle);
    Enter(game.MainStates.winCycle, 0.5);
    EXPECT_THAT(testHost.log.Starting("Slot.DrawMovie"), testing::ElementsAreArray(GetParam().boxes));
    EXPECT_EQ(testHost.log.Starting("Main.DrawMovie M1WinCycle").size(), GetParam().movies);
}

INSTANTIATE_TEST_SUITE_P(WinCycleTest, LayerCells,
                         testing::Values(CellLayer{"DrawTexture",
                                                   [](WinCycle& state) {
                                                       // This wrapper just passes the call on, so its
                                                       // presence must change nothing: the wild keeps its
                                                       // double box and only the other cell plays a movie.
                                                       state.DrawTexture.Wrap([](Previous<&WinCycle::DrawTexture> previous, WinCycle& self,
                                                                                 int reel, int segment) { previous(self, reel, segment); });
                                                   },
                                                   {"Slot.DrawMovie DoubleWinBox", "Slot.DrawMovie WinBox"},
                                                   1},
                                         // The wild is taken for the symbol beside it: its movie and a plain box.
                                         CellLayer{"GetSymbol",
                                                   [](WinCycle& state) { state.GetSymbol = [](WinCycle&, int, int) { return 2; }; },
                                                   {"Slot.DrawMovie WinBox", "Slot.DrawMovie WinBox"},
                                                   2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WinCycleTest, AnAwardAsksTheHostOncePerSymbolAndTheNextFrameAsksAgain) {
    // The award's cells hold symbols 2, 0 and 2, so a question asked once per cell would show up
    // twice for symbol 2.
    Window({{2, 3, 4}, {0, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
    TheAct().awards = {Line(30, {1}, {{0, 0}, {1, 0}, {2, 0}})};
    game.LYT.Set("WINCYCLE.SHOW_WINBOX", true);
    testHost.slot.movies = testHost.main.movies = {"M1WinCycle"};
    // The wrappers print a question before passing it on, so they record the number and order of
    // the calls and leave the answers as they were.
    game.MainStage->GetSymbolName.Wrap([](Previous<&GameStage::GetSymbolName> previous, GameStage& self, int symbol) {
        self.game.Print("name {}", symbol);
        return previous(self, symbol);
    });
    game.MainStage->CheckSymbolAttr.Wrap(
        [](Previous<&GameStage::CheckSymbolAttr> previous, GameStage& self, int symbol, std::string_view attribute) {
            self.game.Print("attribute {} {}", symbol, attribute);
            return previous(self, symbol, attribute);
        });
    Enter(game.MainStates.winCycle, 0.5);
    // The frame's drawing, past what entering asked: the two symbols of the three cells each asked once.
    const auto drawing = std::ranges::find(testHost.printed, "CommonRender");
    // The slice lies between the first CommonRender line and the first DrawSymbols line. Order
    // matters as well as number: the wild questions for both symbols come first, then the names,
    // then the remaining attributes symbol by symbol.
    EXPECT_THAT(std::vector(drawing + 1, std::ranges::find(testHost.printed, "DrawSymbols")),
                ElementsAre("attribute 2 Wild", "attribute 0 Wild", "name 2", "name 0", "attribute 2 Triple", "attribute 2 Split",
                            "attribute 2 SplitBonus", "attribute 0 Triple", "attribute 0 Split", "attribute 0 SplitBonus"));
    EXPECT_EQ(testHost.log.Starting("Main.DrawMovie M1WinCycle").size(), 2u);
    EXPECT_EQ(testHost.log.Starting("Slot.DrawSprite WinBox").size(), 3u);

    // The next frame learns afresh: a movie gone from the assets is no longer drawn.
    testHost.slot.movies = testHost.main.movies = {};
    testHost.log.clear();
    Frame(0.6);
    EXPECT_TRUE(testHost.log.Starting("Main.DrawMovie").empty());
    EXPECT_EQ(testHost.log.Starting("Main.DrawSprite M1").size(), 2u);
}

// The state is entered once and not told of the changes made between its frames. Each change stays
// in force for the checks after it.
TEST_F(WinCycleTest, AnswersKeptAcrossFramesGiveWayToTheNextChangeOfAssetsSymbolsOrLayout) {
    Window({{2, 3, 4}, {0, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
    TheAct().awards = {Line(30, {1}, {{0, 0}, {1, 0}})};
    game.LYT.Set("WINCYCLE.SHOW_WINBOX", true);
    testHost.slot.movies = testHost.main.movies = {"M1WinCycle"};
    Enter(game.MainStates.winCycle, 0.5);
    EXPECT_EQ(testHost.log.Starting("Main.DrawMovie M1WinCycle").size(), 1u);
    EXPECT_EQ(testHost.log.Starting("Slot.DrawSprite WinBox").size(), 2u);

    const auto next = [&](double now) {
        testHost.log.clear();
        Frame(now);
    };
    // A movie gone from the assets: the sprite in its place.
    testHost.slot.movies = testHost.main.movies = {};
    next(0.6);
    EXPECT_TRUE(testHost.log.Starting("Main.DrawMovie").empty());
    EXPECT_EQ(testHost.log.Starting("Main.DrawSprite M1").size(), 1u);
    // A symbol that becomes a split symbol: its cell takes the double box.
    testHost.attributes[2] = "Split";
    next(0.7);
    // Symbol 2 now takes two box sprites and the wild's cell still takes one, which makes 3.
    EXPECT_EQ(testHost.log.Starting("Slot.DrawSprite WinBox").size(), 3u);
    // A layout write: the boxes and their layer follow it.
    game.LYT.Set("LAYERS.WinBox", 77);
    next(0.8);
    EXPECT_EQ(testHost.slot.spriteDrawn.at("WinBox").layer, 77);
    game.LYT.Set("WINCYCLE.SHOW_WINBOX", false);
    next(0.9);
    EXPECT_TRUE(testHost.log.Starting("Slot.DrawSprite WinBox").empty());
}

// A cell's movie is placed once and drawn there on the award's next frames: a change between two frames must show in the
// second, the settings' in place as well as the layout's.
TEST_F(WinCycleTest, AWinMovieFollowsItsCellTheSettingsAndTheLayoutFromFrameToFrame) {
    Window({{2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
    TheAct().awards = {Line(30, {1}, {{0, 0}, {1, 0}})};
    testHost.main.movies = {"M1WinCycle"};
    // While asked to, a layer's Hide moves the animation offset between the award's two cells, and back after the second.
    // Static, since a wrapper captures nothing.
    static bool moving;
    moving = false;
    // A cell that plays its movie is hidden only when the statics hide or the zoom is on. Without
    // this the wrapper on Hide would not run for these cells.
    winCycle.HideStatics = true;
    game.VisibleSymbolAttr->Hide.Wrap([](Previous<&VisibleSymbolAttr::Hide> previous, VisibleSymbolAttr& self, int reel, int segment) {
        previous(self, reel, segment);
        if (!moving) return;
        // Changed in place, so only the value itself tells that something moved. The shift goes on
        // after reel 1 is hidden and comes off after reel 2, which also clears the flag, so the
        // frame leaves the offset as it found it.
        Point& offset = self.game.Settings2->symbolAnimationOffset;
        if (reel == 1)
            offset.x += 2;
        else
            offset.x -= 2, moving = false;
    });
    Enter(game.MainStates.winCycle, 0.5);
    const auto drawn = [&] {
        const host::MovieDraw& movie = testHost.main.movieDrawn.at("M1WinCycle");
        return std::tuple{movie.x, movie.y, movie.scaleX};
    };
    // Captured by reference, so each frame that the helper asks for comes 0.1 seconds after the
    // one before.
    double now = 0.5;
    ExpectKeptMovieFollowsItsCell(
        game, "M1WinCycle", moving, [&] { Frame(now += 0.1); }, drawn);
}

// The movies of an award's pass share how they play until what decides it changes between two cells: a transition that
// ends at the first cell's hiding zooms the second.
TEST_F(WinCycleTest, ATransitionEndingBetweenTwoCellsZoomsTheSecondCellsMovie) {
    Window({{2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
    TheAct().awards = {Line(30, {1}, {{0, 0}, {1, 0}})};
    testHost.main.movies = {"M1WinCycle"};
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", true);
    game.LYT.Set("WINCYCLE.ZOOM.EASING_FUNCTION", "linear");
    game.LYT.Set("WINCYCLE.ZOOM.SCALE_UP_TIMER", 0.25);
    game.LYT.Set("WINCYCLE.ZOOM.SCALE_DOWN_TIMER", 0.25);
    winCycle.ScalePercent = 0.5;
    // Entered before the wrapper and the transition are in place, so the transition that ends
    // midway belongs to the frame at 0.75 alone.
    Enter(game.MainStates.winCycle, 0.5);
    game.VisibleSymbolAttr->Hide.Wrap([](Previous<&VisibleSymbolAttr::Hide> previous, VisibleSymbolAttr& self, int reel, int segment) {
        previous(self, reel, segment);
        // Runs once the first cell is hidden, so no transition is playing by the time the second
        // cell's movie is drawn. It is the zoom that brings about the hiding here, as this test
        // does not set HideStatics.
        self.game.TransitionPlaying = false;
    });
    game.TransitionPlaying = true;
    Frame(0.75);
    // The award has been up for 0.25 seconds and the zoom is still rising, so a scale above 1
    // shows that it was applied.
    EXPECT_GT(testHost.main.movieDrawn.at("M1WinCycle").scaleX, 1);
}

// A layer's draw that writes the box's size in place between two boxes of an award: the next box follows it.
TEST_F(WinCycleTest, AWinBoxFollowsTheBoxSizeWrittenBeforeIt) {
    Window({{2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
    TheAct().awards = {Line(30, {1}, {{0, 0}, {1, 0}})};
    game.LYT.Set("WINCYCLE.SHOW_WINBOX", true);
    // The boxes' horizontal scales; static, since a wrapper captures nothing.
    static std::vector<double> scales;
    scales.clear();
    game.Slot->DrawSprite.Wrap([](Previous<&Surface::DrawSprite> previous, Surface& self, std::string_view name, double x, double y,
                                  int layer, const Tint& color, const Rect* source, double scaleX, double scaleY,
                                  const SpriteOptions& options) {
        previous(self, name, x, y, layer, color, source, scaleX, scaleY, options);
        // Other sprites may pass through the same surface; they must neither be counted nor shrink
        // the box.
        if (name != "WinBox") return;
        scales.push_back(scaleX);
        // Halved after the box is drawn: the first box uses 100 and the second 50, which doubles
        // the second scale.
        self.game.MainStates.winCycle->WinBoxSize.Width /= 2;
    });
    Enter(game.MainStates.winCycle, 0.5);
    const double width = game.Settings_Definition->symbolWidth;
    EXPECT_THAT(scales, ElementsAre(width / 100, width / 50));
}

// The cells of an award share what they read of the layout until a layer writes it, between two cells or while a cell's
// movie is chosen: the write shows from the cell after it, or from that cell.
struct MidAwardWrite {
    const char* name;
    void (*layer)(Game&);
    // How many of the award's two cells are drawn as a movie and how many as the resting sprite.
    std::size_t movies, sprites;
};

struct MidAwardWrites : WinCycleTest, testing::WithParamInterface<MidAwardWrite> {};

TEST_P(MidAwardWrites, ShowFromTheCellThatFollows) {
    Window({{2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
    TheAct().awards = {Line(30, {1}, {{0, 0}, {1, 0}})};
    testHost.main.movies = {"M1WinCycle"};
    testHost.main.sprites = {"M1"};
    // Has the state hide each cell that plays its movie, and the first case makes its write from
    // that call.
    winCycle.HideStatics = true;
    GetParam().layer(game);
    Enter(game.MainStates.winCycle, 0.5);
    EXPECT_EQ(testHost.log.Starting("Main.DrawMovie M1WinCycle").size(), GetParam().movies);
    EXPECT_EQ(testHost.log.Starting("Main.DrawSprite M1").size(), GetParam().sprites);
}

INSTANTIATE_TEST_SUITE_P(WinCycleTest, MidAwardWrites,
                         testing::Values(MidAwardWrite{"BetweenTwoCells",
                                                       [](Game& game) {
                                                           game.VisibleSymbolAttr->Hide.Wrap([](Previous<&VisibleSymbolAttr::Hide> previous,
                                                                                                VisibleSymbolAttr& self, int reel,
                                                                                                int segment) {
                                                               previous(self, reel, segment);
                                                               // The first cell's movie is already chosen and
                                                               // plays. The second cell is looked up under the new
                                                               // setting and, not being a bonus symbol, falls back
                                                               // to its sprite.
                                                               self.game.LYT.Set("WINCYCLE.FLASH_BELOW_BET", true);
                                                           });
                                                       },
                                                       1, 1},
                                         MidAwardWrite{"ChoosingAMovie",
                                                       [](Game& game) {
                                                           game.MainStates.winCycle->UseLoopMovie = [](WinCycle& self) {
                                                               // The first cell's movie is still being chosen at
                                                               // this point, so that cell already obeys the write:
                                                               // no movie and two sprites.
                                                               self.game.LYT.Set("WINCYCLE.DRAW_STATIC_OVERRIDE", true);
                                                               return false;
                                                           };
                                                       },
                                                       0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WinCycleTest, BelowTheBetOnlyBonusSymbolsKeepTheirMoviesWhenTheLayoutSaysSo) {
    Window({{1, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
    testHost.slot.movies = testHost.main.movies = {"B1WinCycle", "M1WinCycle"};
    TheAct().win = 100;
    // Until the layout sets FLASH_BELOW_BET, the size of the win has no say in the choice.
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), "B1WinCycle");
    EXPECT_EQ(winCycle.GetMovieForPosition(2, 1), "M1WinCycle");
    game.LYT.Set("WINCYCLE.FLASH_BELOW_BET", true);
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), "B1WinCycle");
    EXPECT_EQ(winCycle.GetMovieForPosition(2, 1), std::nullopt);
    // The limit itself belongs to the lower side: a win of 100 loses M1's movie and 101 brings it
    // back.
    TheAct().win = 101;
    EXPECT_EQ(winCycle.GetMovieForPosition(2, 1), "M1WinCycle");
}

// The bonus symbol's plain movie stays on its last frame; any other win movie that ends starts again on the next frame.
TEST_F(WinCycleTest, AnEndedWinMovieRestartsButTheBonusSymbolsPlainMovieHoldsItsLastFrame) {
    Window({{1, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
    testHost.slot.movies = testHost.main.movies = {"B1", "M1"};
    // Short enough for a movie to end within the five frames that entry and the loop draw.
    testHost.slot.movieFrames = testHost.main.movieFrames = 2;
    winCycle.UseAnimateMovie = true;
    TheAct().awards = {Line(30, {1}, {{0, 0}, {1, 0}})};
    Enter(game.MainStates.winCycle, 0);
    for (const double now : {0.1, 0.2, 0.3, 0.4}) Frame(now);
    // A rewind may go to either surface, so both are counted.
    const auto rewound = [&](std::string_view movie) {
        return testHost.log.Starting(Cat("Main.RewindMovie ", movie)).size() +
               testHost.log.Starting(Cat("Slot.RewindMovie ", movie)).size();
    };
    // How often M1 starts again is left open; B1 must not be rewound even once.
    EXPECT_GE(rewound("M1"), 1u);
    EXPECT_EQ(rewound("B1"), 0u);
}

// A cell that plays its movie keeps its resting symbol, and takes no shadow, unless the statics are hidden or the zoom is on.
TEST_F(WinCycleTest, AMovieCellIsHiddenAndShadowedOnlyWhereStaticsHideOrTheZoomIsOn) {
    testHost.slot.movies = testHost.main.movies = {"M1WinCycle"};
    testHost.main.sprites.insert("PaylineGlow");
    // ZOOM.ZOOM itself is left unset, so HideStatics alone decides here whether the shadow is
    // drawn.
    game.LYT.Set("WINCYCLE.ZOOM.SHADOW.SHADOW", true);
    game.LYT.Set("WINCYCLE.ZOOM.EASING_FUNCTION", "linear");
    game.LYT.Set("WINCYCLE.ZOOM.SCALE_UP_TIMER", 0.25);
    game.LYT.Set("WINCYCLE.ZOOM.SCALE_DOWN_TIMER", 0.25);
    TheAct().awards = {Line(30, {1}, {{0, 0}})};
    Enter(game.MainStates.winCycle, 0);
    for (const bool hide : {false, true}) {
        winCycle.HideStatics = hide;
        testHost.log.clear();
        // The bool counts as 0 or 1, so the two frames run at 0.1 and 1.1.
        Frame(0.1 + hide);
        EXPECT_EQ(testHost.log.Starting("Main.DrawSprite PaylineGlow").size(), hide ? 1u : 0u) << hide;
        EXPECT_EQ(!Cell(1, 1).show, hide) << hide;
    }
}

// Moving on to the next award rewinds the win movies of the one shown before; the next payline of the same award does not.
TEST_F(WinCycleTest, TheNextAwardRewindsThePreviousAwardsMoviesAndTheNextPaylineNothing) {
    testHost.slot.movies = testHost.main.movies = {"M1WinCycle", "M2WinCycle"};
    // Long enough for no movie to end in these frames; an ended movie rewinds as well and would
    // add to the count.
    testHost.slot.movieFrames = testHost.main.movieFrames = 100;
    TheAct().awards = {Line(30, {1, 2}, {{0, 0}}), Line(20, {3}, {{1, 1}})};
    Enter(game.MainStates.winCycle, 0);
    const auto rewound = [&] {
        return testHost.log.Starting("Main.RewindMovie M1WinCycle").size() + testHost.log.Starting("Slot.RewindMovie M1WinCycle").size();
    };
    Frame(2.1);
    // Asserted because the count that follows says nothing unless the step to the second payline
    // has taken place.
    ASSERT_EQ(std::pair(utility.CurrentAward, utility.CurrentLine), std::pair(1, 2));
    EXPECT_EQ(rewound(), 0u);
    Frame(4.2);
    ASSERT_EQ(utility.CurrentAward, 2);
    EXPECT_EQ(rewound(), 1u);
}

// A layer's plain art takes the place of the bonus symbol's win movie, where the symbol assets have it, and only while the
// layer says so.
TEST_F(WinCycleTest, ALayersPlainArtForTheBonusSymbolShowsWhileItSaysSo) {
    Window({{1, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
    // M1NoText is there from the start, so M1 keeping its win movie shows that the plain art is
    // for the bonus symbol only.
    testHost.slot.movies = testHost.main.movies = {"B1WinCycle", "M1WinCycle", "M1NoText"};
    // Asked afresh at each lookup: as soon as returnFromBonus is false again, the win movie is
    // back.
    winCycle.Ext<PlainBonusArt>().Shows = [](WinCycle& self) { return self.game.MainUtility->returnFromBonus; };
    game.MainUtility->returnFromBonus = true;
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), "B1WinCycle") << "without the art";
    testHost.slot.movies.insert("B1NoText");
    testHost.main.movies.insert("B1NoText");
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), "B1NoText");
    EXPECT_EQ(winCycle.GetMovieForPosition(2, 1), "M1WinCycle") << "another symbol keeps its movie";
    game.MainUtility->returnFromBonus = false;
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), "B1WinCycle");
}

TEST_F(WinCycleTest, TogglingTheMoneyFormatShowsTheTotalAndTheAwardAgain) {
    TheAct().awards = {Line(30, {1}, {{0, 0}})};
    winCycle.totalWin = 30;
    Enter(game.MainStates.winCycle);
    // Drops what entering printed, so that only the answer to the event is compared.
    testHost.printed.clear();
    game.Event->Trigger("ToggleMonetaryFormat");
    EXPECT_THAT(Printed("ShowWin"), ElementsAre("ShowWin 30 line 1 red 0"));
    EXPECT_TRUE(utility.messages.right.text.starts_with("GAME PAYS "));

    // The state must stop answering the event once it is left, or it would go on writing messages
    // over those of the next state.
    Enter(elsewhere);
    testHost.printed.clear();
    game.Event->Trigger("ToggleMonetaryFormat");
    EXPECT_THAT(Printed("ShowWin"), ElementsAre());
}

TEST_F(WinCycleTest, TheCelebrationLoopsWhileTheRollUpCelebratesAndItsSoundStopsAfterwards) {
    TheAct().awards = {Line(3000, {1}, {{0, 0}})};
    testHost.slot.movies.insert("MobileCelebration");
    testHost.slot.sounds.insert("Celebration");
    // Set before entering, so the entry frame draws the movie too: with the three frames below, 4
    // draws.
    game.Ext<FlowRecord>().celebrating = true;
    Enter(game.MainStates.winCycle);
    for (const double now : {0.1, 0.2, 0.3}) Frame(now);
    EXPECT_THAT(testHost.log.Starting("Slot.DrawMovie MobileCelebration"), testing::SizeIs(4));
    // The movie rewinds on entry and again each time it ends; the sound starts once.
    EXPECT_THAT(testHost.log.Starting("Slot.RewindMovie MobileCelebration"), testing::SizeIs(2));
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound Celebration"), testing::SizeIs(1));
    game.Ext<FlowRecord>().celebrating = false;
    Frame(0.4);
    EXPECT_THAT(testHost.log.Starting("Slot.StopSound"), ElementsAre("Slot.StopSound Celebration"));
}

TEST_F(WinCycleTest, TheZoomFollowsTheCurveOverEachAwardAndRestsUnderATransition) {
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", true);
    game.LYT.Set("WINCYCLE.ZOOM.EASING_FUNCTION", "linear");
    game.LYT.Set("WINCYCLE.ZOOM.SCALE_UP_TIMER", 0.25);
    game.LYT.Set("WINCYCLE.ZOOM.SCALE_DOWN_TIMER", 0.25);
    winCycle.ScalePercent = 0.5;
    winCycle.animateStartTime = 10;
    testHost.now = 10.25;
    // The linear rise ends at 1 + ScalePercent, and the figures fit a timer counted as a share of
    // the cycle: 0.25 of 2 seconds is half a second. After 0.25 seconds the zoom is half way,
    // 1.25, and after 0.5 it is full, 1.5.
    EXPECT_EQ(winCycle.GetScale().x, 1.25);
    // Computed once a frame.
    testHost.now = 10.5;
    EXPECT_EQ(winCycle.GetScale().x, 1.25);
    // The kept value is cleared by hand because the test moves the clock without running a frame;
    // otherwise 1.25 would stay.
    winCycle.zoomScale.reset();
    EXPECT_EQ(winCycle.GetScale().x, 1.5);

    testHost.main.movies = testHost.slot.movies = {"M1WinCycle"};
    winCycle.zoomScale.reset();
    // Under a transition the draw does not work out the zoom at all, so the kept value stays
    // empty. The same call afterwards fills it with 1.5.
    game.TransitionPlaying = true;
    winCycle.DrawSymbolMovieAtPosition(1, 1, "M1WinCycle");
    EXPECT_FALSE(winCycle.zoomScale);
    game.TransitionPlaying = false;
    winCycle.DrawSymbolMovieAtPosition(1, 1, "M1WinCycle");
    EXPECT_EQ(winCycle.zoomScale, 1.5);
}

// Takes the place of the stage's payline drawing and prints the number instead, so the order of
// the calls can be read back.
void NotePayline(GameStage& self, int payline) {
    self.game.Print("Payline {}", payline);
}

TEST_F(WinCycleTest, PaylinesAreDrawnOneAtATimeOrAllGroupedLastFirst) {
    game.Stage->DrawPayline = NotePayline;
    game.LYT.Set("WINCYCLE.SHOW_PAYLINES", true);
    const Award award = Line(30, {4, 7, 9}, {{0, 0}});
    // A place in the award's list counted from 1, so 2 picks payline 7 out of 4, 7 and 9.
    utility.CurrentLine = 2;
    winCycle.DrawAward(award);
    // Grouped, the list is gone through from its end, 9, 7 and 4, and CurrentLine no longer picks
    // one out.
    game.LYT.Set("WINCYCLE.GROUP_PAYLINES", true);
    winCycle.DrawAward(award);
    // A scatter has no payline and is shown in white.
    winCycle.DrawAward(Line(10, {}, {{0, 0}}));
    EXPECT_THAT(Printed("Payline"), ElementsAre("Payline 7", "Payline 9", "Payline 7", "Payline 4"));
    EXPECT_EQ(winCycle.GetAwardColor(Line(10, {}, {{0, 0}})), (Color{1, 1, 1, 1}));
}

TEST_F(WinCycleTest, UnderATransitionTheCurrentAwardIsStillMarkedAndDrawn) {
    TheAct().awards = {Line(30, {1}, {{0, 0}}), Line(20, {2}, {{1, 1}})};
    // The state is never entered in this test, so the position is set by hand, and
    // TransitionCallback alone has to mark and draw the award.
    utility.CurrentAward = 2;
    testHost.now = 0.5;
    winCycle.TransitionCallback();
    EXPECT_TRUE(Cell(2, 2).winningSymbol);
    EXPECT_FALSE(Cell(1, 1).winningSymbol);
    // The sprite may go to either surface; a sum of 1 also rules out its being drawn on both.
    EXPECT_EQ(testHost.log.Starting("Main.DrawSprite M2").size() + testHost.log.Starting("Slot.DrawSprite M2").size(), 1u);
}

}  // namespace
}  // namespace rw::test
