#include <functional>
#include <tuple>

#include "common/Library/ShadowState.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Bell.h"
#include "tests/common/MainStates/WinStates.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

struct AnimateTest : WinStatesTest {
    Animate& animate = *game.MainStates.animate;

    AnimateTest() {
        TheAct().awards = {Line(300, {1}, {{0, 0}, {1, 0}, {2, 0}})};
        for (const int reel : {1, 2, 3}) Cell(reel, 1).win = true;
        game.MainUtility->highestWin = 2;
    }
    // Cells whose animate movie award parsing prepared.
    void Animated(std::initializer_list<int> reels) {
        for (const int reel : reels) {
            Cell(reel, 1).animatedWin = true;
            game.MainUtility->AnimateMatrix[reel][1] = true;
        }
        testHost.main.movies.insert("M1");
        testHost.slot.movies.insert("M1");
    }
    // The state after each frame at these times.
    std::vector<std::string> States(std::initializer_list<double> times) {
        std::vector<std::string> states;
        for (const double now : times) {
            Frame(now);
            states.push_back(Current());
        }
        return states;
    }
};

TEST_F(AnimateTest, WithoutAnimatedCellsTheStatePassesInOneFrameAndStopsTheWinSound) {
    Enter(game.MainStates.animate);
    EXPECT_EQ(Current(), "winCycle");
    EXPECT_THAT(testHost.log.Starting("Main.StopSound"), ElementsAre("Main.StopSound M1Win"));
    Frame(0.1);
    EXPECT_THAT(Printed("GoToWinCycle"), ElementsAre("GoToWinCycle"));
}

// A state inserted before the win cycle is entered first; the win is rolled up all the same.
TEST_F(AnimateTest, HandingOnToTheWinCycleThroughAnInsertedStateStartsItsRollup) {
    const Ref<InsertedState> before = game.Make<InsertedState>("beforeWinCycle");
    before->afterState = "winCycle";
    // A pick inserted there rolls up its own win.
    animate.OnStateEnd(before.get());
    before->rollsUpForWinCycle = true;
    animate.OnStateEnd(before.get());
    before->afterState = "idle";
    animate.OnStateEnd(before.get());
    animate.OnStateEnd(game.Make<State>("preShow").get());
    EXPECT_THAT(Printed("GoToWinCycle"), ElementsAre("GoToWinCycle"));
}

TEST_F(AnimateTest, AMovieHoldsTheStateUntilItEndsThenItsLastFrameOrInAWaysGameTheWinCycleMovieShows) {
    for (const bool ways : {false, true}) {
        SCOPED_TRACE(ways);
        testHost.mathFlags["Main"] = ways ? "Ways" : "";
        testHost.main.movies = testHost.slot.movies = {"M1WinCycle"};
        testHost.main.movieDraws.clear();
        testHost.slot.movieDraws.clear();
        Animated({1});
        Enter(game.MainStates.animate, 10);
        EXPECT_THAT(States({10.1, 10.2, 10.3}), ElementsAre("animate", "animate", "winCycle"));
        // Whichever surface owns the symbols' assets.
        std::vector<std::string> draws;
        for (const std::string& line : testHost.log.lines)
            if (line.find(".DrawMovie M1") != std::string::npos) draws.push_back(line.substr(line.find('.') + 1));
        EXPECT_THAT(draws, ElementsAre("DrawMovie M1", "DrawMovie M1", "DrawMovie M1", ways ? "DrawMovie M1WinCycle" : "DrawMovie M1"));
        Enter(elsewhere, 11);
        testHost.log.clear();
    }
}

std::optional<std::string> AskedMovie(Previous<&Animate::GetMovieForPosition> previous, Animate& self, int reel, int segment) {
    self.game.Print("Asked {} {}", reel, segment);
    return previous(self, reel, segment);
}
bool AskedTest(Previous<&Animate::IsAnimatedWin> previous, Animate& self, int reel, int segment, std::optional<std::string_view> movie) {
    self.game.Print("Asked {} {}", reel, segment);
    return previous(self, reel, segment, movie);
}

// The library's own movie and test pass over the cells that do not animate; a layer's own is asked about all fifteen.
TEST_F(AnimateTest, ALayersOwnMovieOrCellTestIsAskedAboutEveryCell) {
    Animated({1});
    const auto movie = animate.GetMovieForPosition.Get();
    const auto test = animate.IsAnimatedWin.Get();
    for (const bool ownMovie : {true, false}) {
        SCOPED_TRACE(ownMovie);
        animate.GetMovieForPosition = movie;
        animate.IsAnimatedWin = test;
        if (ownMovie)
            animate.GetMovieForPosition.Wrap(AskedMovie);
        else
            animate.IsAnimatedWin.Wrap(AskedTest);
        testHost.printed.clear();
        Enter(game.MainStates.animate);
        // The start asks for the animated cell's movie once more.
        EXPECT_EQ(Printed("Asked").size(), ownMovie ? 16u : 15u);
        Enter(elsewhere);
    }
}

// The cells' movies are kept from frame to frame: one that the symbol assets gain or lose in between shows from the next.
TEST_F(AnimateTest, AMovieThatTheAssetsGainOrLoseBetweenFramesShowsInTheNext) {
    Animated({1});
    testHost.main.movies.clear();
    testHost.slot.movies.clear();
    Enter(game.MainStates.animate, 10);
    EXPECT_EQ(Current(), "winCycle");
    Enter(elsewhere, 11);
    testHost.main.movies = testHost.slot.movies = {"M1"};
    Enter(game.MainStates.animate, 12);
    EXPECT_EQ(Current(), "animate");
    testHost.main.movies.clear();
    testHost.slot.movies.clear();
    EXPECT_THAT(States({12.1}), ElementsAre("winCycle"));
}

// The state keeps its layout switches and layer from frame to frame: a write in between shows in the next frame.
TEST_F(AnimateTest, ALayoutWriteBetweenFramesShowsInTheNext) {
    Animated({1});
    testHost.main.movieFrames = testHost.slot.movieFrames = 10;
    const auto layer = [&] {
        const auto& drawn = testHost.main.movieDrawn.contains("M1") ? testHost.main.movieDrawn : testHost.slot.movieDrawn;
        return drawn.at("M1").layer;
    };
    Enter(game.MainStates.animate, 10);
    Frame(10.1);
    const int before = layer();
    game.LYT.Set("LAYERS.SymbolAnimation", before + 7);
    Frame(10.2);
    EXPECT_EQ(layer(), before + 7);
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.ZOOM", true);
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.EASING_FUNCTION", "linear");
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.SCALE_UP_TIMER", 0.2);
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.SCALE_DOWN_TIMER", 0.2);
    game.LYT.Set("LAYERS.Bezel", before + 20);
    Frame(10.3);
    EXPECT_EQ(layer(), before + 20) << "the zoom draws above the bezel";
}

// A cell's movie is placed once and drawn there on the next frames: a change between two frames must show in the second,
// the settings' in place as well as the layout's, and one that a layer makes between two cells at the cells after it.
TEST_F(AnimateTest, AMovieFollowsItsCellTheSettingsAndTheLayoutFromFrameToFrame) {
    Animated({1, 2});
    testHost.main.movieFrames = testHost.slot.movieFrames = 20;
    // While asked to, a layer's overlay moves the animation offset after reel 1's movie, and back after reel 2's. Static,
    // since a hook's body captures nothing.
    static bool moving;
    moving = false;
    animate.DrawSymbolMovieOverlay = [](Animate& self, int reel, int, std::string_view, const std::map<int, bool>*) {
        if (!moving) return;
        Point& offset = self.game.Settings2->symbolAnimationOffset;
        if (reel == 1)
            offset.x += 2;
        else
            offset.x -= 2, moving = false;
    };
    // Reel 2's, the last drawn of the two.
    const auto drawn = [&] {
        const auto& movies = testHost.main.movieDrawn.contains("M1") ? testHost.main.movieDrawn : testHost.slot.movieDrawn;
        const host::MovieDraw& movie = movies.at("M1");
        return std::tuple{movie.x, movie.y, movie.scaleX};
    };
    Enter(game.MainStates.animate, 10);
    double now = 10;
    ExpectKeptMovieFollowsItsCell(
        game, "M1", moving, [&] { Frame(now += 0.1); }, drawn);
}

// Whether a movie plays on after its drawing is the host's answer to the drawing, but a layer's MovieIsDone is asked as before.
TEST_F(AnimateTest, ALayersMovieIsDoneIsAskedAfterEachDrawing) {
    Animated({1});
    testHost.main.movieFrames = testHost.slot.movieFrames = 10;
    SymbolSurface(game).MovieIsDone.Wrap([](Previous<&Surface::MovieIsDone> previous, Surface& self, std::string_view name) {
        self.game.Print("Done {}", name);
        return previous(self, name);
    });
    Enter(game.MainStates.animate, 10);
    testHost.printed.clear();
    Frame(10.1);
    // Before the drawing, whether it still plays; after it, as the library's Animate asks.
    EXPECT_THAT(Printed("Done"), ElementsAre("Done M1", "Done M1"));
}

TEST_F(AnimateTest, ASlamMovesOnWhileMoviesStillPlay) {
    game.LYT.Set("PRESENTATION.ANIMATE.USES_FIVE_OF_A_KIND", true);
    Animated({1, 2});
    Enter(game.MainStates.animate);
    EXPECT_EQ(Current(), "animate");
    animate.Slammed = true;
    testHost.log.clear();
    Frame(0.1);
    EXPECT_EQ(Current(), "winCycle");
    EXPECT_THAT(testHost.log.Starting("Main.StopSound"), ElementsAre("Main.StopSound FiveOfAKind", "Main.StopSound M1Win"));
    EXPECT_TRUE(animate.FinishCompleted.value_or(false));
}

TEST_F(AnimateTest, TheReducedPresentationEndsWhenNoMovieRunsAndWithZoomAtTheTimeOut) {
    game.LITE = true;
    // Without the zoom no time-out is armed, and the sheen's sweep does not hold the state.
    animate.ScaleDuration = 1.5;
    Enter(game.MainStates.animate);
    EXPECT_EQ(Current(), "winCycle");

    Enter(elsewhere, 1);
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.ZOOM", true);
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.EASING_FUNCTION", "linear");
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.SCALE_UP_TIMER", 0.2);
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.SCALE_DOWN_TIMER", 0.2);
    animate.ScaleDuration = 1.5;
    Enter(game.MainStates.animate, 2);
    EXPECT_THAT(States({3.0, 3.4, 3.5}), ElementsAre("animate", "animate", "winCycle"));
}

bool Drawn(Previous<&Animate::DrawSymbolMovieAtPosition> previous, Animate& self, int reel, int segment, std::string_view name,
           std::optional<int> layer) {
    self.game.Print("Drawn {} {}", reel, segment);
    return previous(self, reel, segment, name, layer);
}

// Movies draw on the animated cells, zoomed sprites on the other winning ones; the light build draws every cell.
TEST_F(AnimateTest, TheReducedPresentationDrawsTheRestingSpriteOfEveryCell) {
    Animated({1});
    animate.DrawSymbolMovieAtPosition.Wrap(Drawn);
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.EASING_FUNCTION", "linear");
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.SCALE_UP_TIMER", 0.2);
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.SCALE_DOWN_TIMER", 0.2);
    for (const auto& [lite, zoom, cells] : {std::tuple{false, false, 1u}, {false, true, 3u}, {true, false, 15u}}) {
        game.LITE = lite;
        game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.ZOOM", zoom);
        testHost.printed.clear();
        Enter(game.MainStates.animate);
        EXPECT_EQ(Printed("Drawn").size(), cells) << lite << zoom;
        Enter(elsewhere);
    }
}

// Half-way up a linear curve over a two-second zoom, a fifth at full size: every cell of the frame grows by a tenth and
// moves away from the centre of the reel area, or about its own centre where the zoom overlaps.
TEST_F(AnimateTest, TheZoomScalesEachFrameOnceAndMovesTheCellsFromTheCentreOrAboutTheirOwn) {
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.EASING_FUNCTION", "linear");
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.SCALE_UP_TIMER", 0.5);
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.SCALE_DOWN_TIMER", 0.5);
    game.Settings2->reelStripStart = {100, 100};
    animate.ScalePercent = 0.2;
    animate.ScaleDuration = 2;
    animate.animatestarttimer = 0;
    testHost.now = 0.5;
    EXPECT_NEAR(animate.GetScale("none").x, 1.1, 1e-9);
    EXPECT_TRUE(animate.ForceQuitAnimate) << "the zoom arms the time-out";
    EXPECT_EQ(animate.ForceQuitAnimatetimer, 2);
    testHost.now = 1;
    EXPECT_NEAR(animate.GetScale("none").x, 1.1, 1e-9) << "the first cell of the frame fixes the scale";
    const Point away = animate.GetOffset(1, 1, 1.1, 1.1);
    EXPECT_NEAR(away.x, (100 - 350) * 0.1, 1e-9);
    EXPECT_NEAR(away.y, (100 - 250) * 0.1, 1e-9);
    animate.centerPoint.reset();
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.OVERLAP", true);
    const Point about = animate.GetOffset(1, 1, 1.1, 1.1);
    EXPECT_NEAR(about.x, -5, 1e-9);
    EXPECT_NEAR(about.y, -5, 1e-9);
    EXPECT_TRUE(animate.centerPoint) << "the centre is kept on first use either way";
}

// The sheen's art enters at the cell's left edge and leaves at its right, clipped to the cell, over the zoom's length.
TEST_F(AnimateTest, TheSheenSweepsOnceAcrossTheCellClippedToIt) {
    testHost.slot.movies.insert("SHEEN");
    animate.ScaleDuration = 2;
    animate.animatestarttimer = 0;
    const double scale = 1.1 * game.Settings_Definition->symbolWidth / 512;
    struct Case {
        double now, left, right, x;
    };
    for (const Case& c : {Case{0.5, 256, 512, 200 - 5}, Case{1.5, 0, 256, 200 - 5 + 50 * 1.1}}) {
        testHost.now = c.now;
        animate.DrawSheen(2, 1, 30, 1.1, 1.1, -5, -5);
        const host::MovieDraw& drawn = testHost.slot.movieDrawn["SHEEN"];
        ASSERT_TRUE(drawn.source) << c.now;
        EXPECT_NEAR(drawn.source->left, c.left, 1e-9) << c.now;
        EXPECT_NEAR(drawn.source->right, c.right, 1e-9) << c.now;
        EXPECT_EQ(drawn.source->bottom, 512);
        EXPECT_NEAR(drawn.x, c.x, 1e-9) << c.now;
        EXPECT_EQ(drawn.y, 95);
        EXPECT_EQ(drawn.layer, 30);
        EXPECT_NEAR(drawn.scaleX, scale, 1e-9);
    }
    testHost.slot.movieDrawn.clear();
    testHost.now = 2.5;
    animate.DrawSheen(2, 1, 30, 1.1, 1.1, -5, -5);
    EXPECT_FALSE(testHost.slot.movieDrawn.contains("SHEEN")) << "the sweep is over";
}

TEST_F(AnimateTest, FiveOfAKindPlaysOnceForAnAwardAcrossEveryReel) {
    game.LYT.Set("PRESENTATION.ANIMATE.USES_FIVE_OF_A_KIND", true);
    testHost.slot.sounds.insert("FiveOfAKind");
    for (const int count : {4, 5}) {
        TheAct().awards[1].ofAKindCount = count;
        testHost.log.clear();
        Enter(game.MainStates.animate, count);
        EXPECT_EQ(animate.FiveOfAKind, count == 5);
        EXPECT_EQ(testHost.log.Starting("Slot.PlaySound FiveOfAKind").size(), count == 5 ? 1u : 0u);
        Enter(elsewhere, count + 0.5);
    }
}

TEST_F(AnimateTest, ThePreShowFollowsOnlyWhenItIsOnAndAnAwardHasPaylines) {
    EXPECT_EQ(animate.GetNextState(), "winCycle");
    testHost.scene["PRESENTATION.PRESHOW/SHOW"] = "TRUE";
    EXPECT_EQ(animate.GetNextState(), "preShow");
    TheAct().awards[1].paylines = {};
    EXPECT_EQ(animate.GetNextState(), "winCycle");
}

TEST_F(AnimateTest, TheCentreOfTheReelAreaTakesTheDividersIntoAccount) {
    Settings& settings = *game.Settings2;
    settings.reelStripStart = {10, 20};
    settings.dividerWidth = settings.dividerHeight = 10;
    EXPECT_EQ(animate.GetCenterPoint(), (Point{10 + (5 * 100 + 4 * 10) / 2.0, 20 + (3 * 100 + 2 * 10) / 2.0}));
}

struct BellTest : WinStatesTest {
    Bell& bell = *game.MainStates.bell;

    BellTest() {
        Window({{1, 3, 4}, {2, 3, 4}, {2, 1, 4}, {2, 3, 4}, {2, 3, 4}});
        bell.BellDuration["Main"] = 2;
        for (TestScreen* screen : {&testHost.main, &testHost.slot}) screen->sprites = {"B1", "M1"};
    }
};

TEST_F(BellTest, TheBellLastsItsDurationThenGoesToAnimate) {
    Enter(game.MainStates.bell);
    Frame(2.0);
    EXPECT_EQ(Current(), "bell");
    Frame(2.01);
    EXPECT_EQ(Current(), "animate");
}

TEST_F(BellTest, BonusSymbolsStayBrightAboveTheDimAndHideUnderneathWhenAsked) {
    game.LYT.Set("PRESENTATION.BELL.HIDE_STATICS", true);
    Enter(game.MainStates.bell);
    EXPECT_FALSE(Cell(1, 1).show);
    EXPECT_FALSE(Cell(3, 2).show);
    EXPECT_TRUE(Cell(2, 1).show);
    const std::string surface = SymbolSurface(game).screen == &testHost.slot ? "Slot" : "Main";
    EXPECT_THAT(testHost.log.Starting(Cat(surface, ".DrawSprite")),
                ElementsAre(Cat(surface, ".DrawSprite B1 100 100 7"), Cat(surface, ".DrawSprite B1 300 200 7")));
    EXPECT_THAT(Printed("Dim"), ElementsAre("Dim 6"));
}

TEST_F(BellTest, ASmartLoopShorterThanTheBellRestartsWhenItEnds) {
    game.LYT.Set("PRESENTATION.BELL.DRAW_SMART_LOOP", true);
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP", "_Loop");
    Window({{1, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
    for (TestScreen* screen : {&testHost.main, &testHost.slot}) screen->movies = {"B1_Loop"};
    Enter(game.MainStates.bell);
    for (const double now : {0.1, 0.2, 0.3}) Frame(now);
    EXPECT_THAT(testHost.log.Starting("Main.RewindMovie B1_Loop"), ElementsAre("Main.RewindMovie B1_Loop"));
}

TEST_F(BellTest, LeavingStopsTheBellAndPlaysItsEndingWhenTheLayoutAsks) {
    for (const bool term : {true, false}) {
        game.LYT.Set("SOUND.BELL_TERM", term);
        Enter(game.MainStates.bell);
        game.VisibleSymbolAttr->Hide(2, 2);
        testHost.log.clear();
        Enter(elsewhere, 1);
        EXPECT_THAT(testHost.log.Starting("Main.StopSound"), ElementsAre("Main.StopSound Bell")) << term;
        const std::vector<std::string> ending = term ? std::vector<std::string>{"Main.PlaySound BellTerm"} : std::vector<std::string>{};
        EXPECT_EQ(testHost.log.Starting("Main.PlaySound"), ending) << term;
        EXPECT_TRUE(Cell(2, 2).show) << term;
    }
}

// What the bell offers later layers: a dim that grows at half the elapsed time up to 0.6, and the older rule that dims every
// cell but the stage's bonus symbol.
TEST_F(BellTest, TheDimForLaterLayersGrowsToSixTenthsAndTheOlderRuleSparesOnlyTheBonusSymbol) {
    for (const auto& [elapsed, alpha] : std::initializer_list<std::pair<double, double>>{{0, 0}, {0.5, 0.25}, {1.2, 0.6}, {5, 0.6}}) {
        const Color dim = bell.GetDimColor(elapsed);
        EXPECT_DOUBLE_EQ(dim.alpha, alpha) << elapsed;
        EXPECT_EQ(std::tuple(dim.red, dim.green, dim.blue), std::tuple(1.0, 1.0, 1.0)) << elapsed;
    }
    EXPECT_FALSE(bell.SymbolShouldDim(1, 1));
    EXPECT_TRUE(bell.SymbolShouldDim(2, 1));
}

TEST_F(BellTest, EveryBellDropsTheFlagsItSaved) {
    for (int bells = 0; bells < 3; ++bells) {
        Enter(game.MainStates.bell);
        Enter(elsewhere, 1);
    }
    const auto* const stacks = game.VisibleSymbolAttr->StacksOfStage();
    ASSERT_TRUE(stacks);
    const auto shown = stacks->find(&CellFieldOf<&SymbolCell::show>());
    EXPECT_TRUE(shown == stacks->end() || shown->second.empty());
}

}  // namespace
}  // namespace rw::test
