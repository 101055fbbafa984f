// The older animate state: its own draw layer, its skip rule, and a tumbling stage's win-cycle movie after the symbol's.
#include <gmock/gmock.h>

#include "archive/MainStates/OlderAnimate.h"
#include "tests/archive/WinStates.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

struct ArchivedAnimate : testing::Test, ArchivedWinStates {
    ArchivedAnimate() {
        Act act;
        act.win = 500;
        act.awards = {Line(500, {1}, {{0, 0}, {1, 0}})};
        Acts({act});
        // The win cycle stays, so that the way there shows.
        game.MainStates.winCycle->exec = [](WinCycle& self) { return Ref<State>(self); };
    }
    Ref<Animate> TheState() { return game.MainStates.animate; }
    void Animated(int reel, int segment) {
        SymbolCell& cell = utility.SymbolAttr()[reel][segment];
        cell.win = cell.animatedWin = true;
    }
    // Frames a 60th of a second apart until the state leaves, at most `limit`; how many it took.
    int FramesUntilItLeaves(int limit = 20) {
        int frames = 0;
        while (Current() == "animate" && frames < limit) Frame(testHost.now + 1.0 / 60), ++frames;
        return frames;
    }
};

TEST_F(ArchivedAnimate, ItsMoviesDrawOnTheIntroLayerWhichItPutsBackWhenItEnds) {
    testHost.main.movies.insert("M1");
    Animated(1, 1);
    Enter(TheState(), 0);
    EXPECT_EQ(game.Layer("SymbolAnimation"), 11);
    EXPECT_EQ(testHost.main.movieDrawn["M1"].layer, 11);
    FramesUntilItLeaves();
    ASSERT_EQ(Current(), "winCycle");
    // The change of state takes effect at the next frame.
    Frame(testHost.now + 1);
    EXPECT_EQ(game.Layer("SymbolAnimation"), 12) << "the win cycle's own, over the one put back";
    Enter(elsewhere, testHost.now + 1);
    EXPECT_EQ(game.Layer("SymbolAnimation"), 10);
}

TEST_F(ArchivedAnimate, AZoomedMovieGoesOneLayerAboveTheHigherOfTheAnimationsAndTheBezel) {
    for (const auto& [key, value] :
         {std::pair{"ZOOM", "TRUE"}, {"EASING_FUNCTION", "linear"}, {"SCALE_UP_TIMER", "0.25"}, {"SCALE_DOWN_TIMER", "0.25"}})
        game.LYT.Set(Cat("PRESENTATION.ANIMATE.ZOOM.", key), Tree(value));
    game.LYT.Set("LAYERS.Bezel", 30);
    testHost.main.movies.insert("M1");
    Animated(1, 1);
    Enter(TheState(), 0);
    EXPECT_EQ(testHost.main.movieDrawn["M1"].layer, 31);
}

bool Drawn(Previous<&Animate::DrawSymbolMovieAtPosition> previous, Animate& self, int reel, int segment, std::string_view name,
           std::optional<int> layer) {
    self.game.Print("Drawn {} {}", reel, segment);
    return previous(self, reel, segment, name, layer);
}

// Unlike the current state's, the light build's draws no sprite for a cell that does not zoom.
TEST_F(ArchivedAnimate, TheLightBuildDrawsOnlyTheCellsThatAnimateOrZoom) {
    game.LITE = true;
    testHost.main.movies.insert("M1");
    Animated(1, 1);
    TheState()->DrawSymbolMovieAtPosition.Wrap(Drawn);
    testHost.printed.clear();
    Enter(TheState(), 0);
    EXPECT_THAT(Printed("Drawn"), ElementsAre("Drawn 1 1"));
}

TEST_F(ArchivedAnimate, ARecordedSuperStackKeepsTheStateFromSkippingItsDrawing) {
    game.LYT.Set("PRESENTATION.ANIMATE.SHOW_DIM", true);
    for (const bool stack : {false, true}) {
        SCOPED_TRACE(stack);
        utility.stackMovies.reset();
        if (stack) utility.stackMovies.emplace().push_back({.startReel = 1, .width = 2, .symbolName = "M1"});
        Enter(elsewhere, 0);
        testHost.printed.clear();
        Enter(TheState(), 0);
        EXPECT_EQ(Printed("Dim").size(), stack ? 1u : 0u);
    }
}

// The pre-show follows where its scene text is "TRUE" and some award of the act has a payline; else the win cycle.
TEST_F(ArchivedAnimate, ThePreShowFollowsOnlyForAnAwardWithAPaylineAndTheLayoutsTrue) {
    const Award line = Line(500, {1}, {{0, 0}}), scatter = Line(200, {}, {{0, 0}});
    struct Case {
        const char* show;
        std::vector<Award> awards;
        const char* next;
    };
    for (const Case& c : {Case{"TRUE", {scatter, line}, "preShow"}, {"TRUE", {scatter}, "winCycle"}, {"true", {line}, "winCycle"}}) {
        testHost.scene["PRESENTATION.PRESHOW/SHOW"] = c.show;
        Act act;
        for (const Award& award : c.awards) act.awards.push_back(award);
        Acts({act});
        EXPECT_EQ(TheState()->GetNextState(), c.next) << c.show << " with " << c.awards.size() << " awards";
    }
}

// With nothing to animate the state leaves at once, the best award's win sound playing on into the win cycle.
TEST_F(ArchivedAnimate, ASkippedStateLeavesTheWinSoundPlaying) {
    utility.highestWin = 1;
    const std::string sound = Cat(game.Stage->GetSymbolName(1), "Win");
    Enter(TheState(), 0);
    EXPECT_LE(FramesUntilItLeaves(), 1);
    EXPECT_EQ(Current(), "winCycle");
    EXPECT_THAT(testHost.log.Starting(Cat("Main.StopSound ", sound)), testing::IsEmpty());
}

TEST_F(ArchivedAnimate, OnATumblingStageTheWinCycleMovieFollowsTheSymbolsAndHoldsTheStateUntilItHasPlayed) {
    testHost.main.movies = {"M1", "M1Loop", "M1WinCycle"};
    Animated(1, 1);
    // The symbol movie plays for three frames; then a plain stage shows its last frame once more, a tumbling one plays the
    // loop movie's three.
    for (const auto& [tumbling, frames, second] : {std::tuple{false, 4, "M1"}, {true, 6, "M1Loop"}}) {
        SCOPED_TRACE(tumbling);
        utility.tumbling = tumbling;
        testHost.main.movieDraws.clear();
        testHost.log.clear();
        Enter(elsewhere, 0);
        Enter(TheState(), 0);
        EXPECT_EQ(1 + FramesUntilItLeaves(), frames);
        EXPECT_EQ(testHost.log.Starting("Main.DrawMovie").back(), Cat("Main.DrawMovie ", second));
    }
}

TEST_F(ArchivedAnimate, ASuperStackPlaysAcrossItsReelsInPlaceOfTheirCellsAndASlamStopsItsSound) {
    testHost.main.movies = {"M1", "M1_2Reels"};
    testHost.main.movieFrames = 5;
    Animated(1, 1);
    utility.stackMovies.emplace().push_back({.startReel = 1, .width = 2, .symbolName = "M1"});
    Enter(TheState(), 0);
    EXPECT_EQ(testHost.main.movieDraws["M1_2Reels"], 1);
    EXPECT_EQ(testHost.main.movieDraws["M1"], 0) << "a covered cell's movie";
    EXPECT_FALSE(utility.SymbolAttr()[2][3].show) << "the covered reels' resting symbols hide";
    EXPECT_TRUE(utility.SymbolAttr()[3][1].show);
    EXPECT_EQ(1 + FramesUntilItLeaves(), 5) << "as long as the stack's movie";

    Enter(elsewhere, testHost.now + 1);
    Enter(TheState(), testHost.now + 1);
    animate.Slammed = true;
    testHost.log.clear();
    Frame(testHost.now + 0.1);
    EXPECT_THAT(testHost.log.Starting("Main.StopSound M1SuperStack"), ElementsAre("Main.StopSound M1SuperStack"));
}

void StackDrawn(Previous<&SuperStackAnimate::DrawSuperStack> previous, Animate& self, const SuperStack& stack, std::string_view movie,
                std::optional<double> offset) {
    self.game.Print("Drawn {}", movie);
    previous(self, stack, movie, offset);
}

// On one layer, the order decides what the dim covers: the super stacks, and not the cells' movies.
TEST_F(ArchivedAnimate, TheDimCoversTheSuperStacksAndLiesUnderTheCellsMovies) {
    game.LYT.Set("PRESENTATION.ANIMATE.SHOW_DIM", true);
    testHost.main.movies = {"M1_2Reels", game.Stage->GetSymbolName(utility.VisibleSymbols[3][1])};
    Animated(3, 1);
    utility.stackMovies.emplace().push_back({.startReel = 1, .width = 2, .symbolName = "M1"});
    SuperStacksOf(*TheState()).DrawSuperStack.Wrap(StackDrawn);
    TheState()->DrawSymbolMovieAtPosition.Wrap(Drawn);
    testHost.printed.clear();
    Enter(TheState(), 0);
    std::vector<std::string> order;
    for (const std::string& line : testHost.printed)
        if (line.starts_with("Dim") || line.starts_with("Drawn")) order.push_back(line.substr(0, line.find(' ', 6)));
    EXPECT_THAT(order, ElementsAre("Drawn M1_2Reels", "Dim 11", "Drawn 3")) << testing::PrintToString(testHost.printed);
}

TEST_F(ArchivedAnimate, ASuperSymbolPlaysOneMovieAndHoldsTheStateWhileItPlays) {
    OneSuperSymbol();
    Animated(1, 1);
    Animated(2, 2);
    // Award parsing registers the super symbols of the winning cells.
    SuperAnimate& record = SuperMovies(game);
    for (const auto& [reel, segment] : {std::pair{1, 1}, {2, 2}}) record.GetSuperSymbolMovie(reel, segment);
    ASSERT_EQ(record.SuperSymbolMovies.size(), 1u);
    testHost.main.movies = {"M1_2x2"};
    Enter(TheState(), 0);
    Frame(0.1);
    EXPECT_EQ(Current(), "animate");
    EXPECT_THAT(Printed("super"), ElementsAre("super M1_2x2 1 1", "super M1_2x2 1 1"));
    game.Ext<WinFlow>().superPlays = false;
    Frame(0.2);
    Frame(0.3);
    EXPECT_EQ(Current(), "winCycle");
    EXPECT_TRUE(record.SuperSymbolMovies.empty());
}

}  // namespace
}  // namespace rw::test
