#include <gmock/gmock.h>

#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "features/STACKS/Stacks.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Sets the main stage's cells, a list of symbol names per reel, marks the cells given as {reel, segment} winning, and runs
// the check.
struct Board {
    explicit Board(Play& play) : game(play.game()) {}

    int Check(const std::vector<std::vector<std::string>>& reels, const std::set<std::pair<int, int>>& marks) {
        StageUtility& utility = *game.MainUtility;
        for (int reel = 1; reel <= static_cast<int>(reels.size()); ++reel)
            for (int segment = 1; segment <= 3; ++segment) {
                utility.VisibleSymbols[reel][segment] = Index(reels[reel - 1][segment - 1]);
                utility.AnimateMatrix.Grow(reel).Grow(segment) = marks.contains({reel, segment});
            }
        game.VisibleSymbolAttr->UpdateAll();
        for (const auto& [reel, segment] : marks) utility.SymbolAttr()[reel][segment].animatedWin = true;
        return StackCheckOf(game)();
    }
    int Index(const std::string& name) {
        for (int symbol = 0;; ++symbol)
            if (game.Stage->GetSymbolName(symbol) == name) return symbol;
    }
    Game& game;
};

struct StackCase {
    std::string name;
    std::vector<std::vector<std::string>> reels;
    std::set<std::pair<int, int>> marks;
    // {startReel, width} of each record.
    std::vector<std::pair<int, int>> stacks;
};

const std::vector<std::string> M1 = {"M1", "M1", "M1"}, M2 = {"M2", "M2", "M2"}, Mixed = {"F5", "M1", "F6"};

TEST(StackCheck, FindsRunsOfFullReelsThatStartWithAWinBelowTheTopCell) {
    Play play(PackConfig("stacks", "[assets.movies]\n\"M2_3Reels\" = [672, 672, 2]\n\"M1_4Reels\" = [896, 672, 2]\n"));
    play.session.Step();
    Board board(play);
    const std::vector<StackCase> cases = {
        {"three full reels with a win on reel 1", {M1, M1, M1, Mixed, Mixed}, {{1, 2}}, {{1, 3}}},
        {"only two full reels", {M1, M1, Mixed, Mixed, Mixed}, {{1, 2}}, {}},
        {"every reel, ended by the last", {M1, M1, M1, M1, M1}, {{1, 3}}, {{1, 5}}},
        {"a full reel without a win cannot start one", {M1, M1, M1, M1, Mixed}, {{2, 2}}, {{2, 3}}},
        {"the top cell's mark does not count", {M1, M1, M1, Mixed, Mixed}, {{1, 1}}, {}},
        {"a second run of another symbol too narrow", {M1, M1, M1, M2, M2}, {{1, 2}, {4, 2}}, {{1, 3}}},
    };
    for (const StackCase& c : cases) {
        const int count = board.Check(c.reels, c.marks);
        std::vector<std::pair<int, int>> found;
        for (const SuperStack& stack : *play.game().MainUtility->stackMovies) found.emplace_back(stack.startReel, stack.width);
        EXPECT_EQ(found, c.stacks) << c.name;
        EXPECT_EQ(count, static_cast<int>(c.stacks.size())) << c.name;
        // The animate state is never skipped while a stack is recorded, even with no cell movie.
        EXPECT_EQ(play.game().MainStates.animate->CheckForSkip(), c.stacks.empty()) << c.name;
    }
}

TEST(StackCheck, DropsARunWhoseMovieIsMissing) {
    Play play(PackConfig("stacks"));
    play.session.Step();
    Board board(play);
    // M1 has three- and five-reel movies only.
    EXPECT_EQ(board.Check({M1, M1, M1, M1, Mixed}, {{1, 2}}), 0);
    EXPECT_EQ(board.Check({M2, M2, M2, Mixed, Mixed}, {{1, 2}}), 0);
}

// The symbols share the slot's assets; the stacks' movies stay the stage's: found, drawn and held on while they play there.
TEST(StackCheck, TheStacksMoviesAreTheStagesWhereTheSymbolsShareTheSlotsAssets) {
    Play play(PackConfig("stacks-shared-symbols"));
    play.session.Step();
    Game& game = play.game();
    ASSERT_NE(&SymbolSurface(game), static_cast<Surface*>(&*game.Stage));
    Board board(play);
    EXPECT_EQ(board.Check({M1, M1, M1, Mixed, Mixed}, {{1, 2}}), 1);
    Animate& animate = *game.MainStates.animate;
    animate.Finished = true;
    const std::map<int, bool> uncovered = SuperStacksOf(animate).ProcessSuperStacks();
    EXPECT_FALSE(uncovered.at(1));
    EXPECT_THAT(play.Lines({"draw Main.movie \"M1_3Reels\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Slot.movie \"M1_3Reels\""}), IsEmpty());
    EXPECT_FALSE(animate.Finished);
}

TEST(StackCheck, TallStacksOfTheConfiguredAttributeTakeTheirCellsOutOfTheCellAnimation) {
    Play play(PackConfig("stacks",
                         "[layout.PRESENTATION]\nTALL_STACKS = \"TRUE\"\n[layout.GAME_FEATURE.STACKS_CONFIG]\n"
                         "STACK_SYMBOL_ATTR = \"Stacked\"\n[maths.attributes]\nM1 = \"Stacked\"\n"));
    Game& game = play.game();
    play.session.Step();
    Board board(play);
    ASSERT_TRUE(StackCheckOf(game).Ext<TallStacks>().tallStacks);
    EXPECT_EQ(board.Check({{"M1", "M1", "M1"}, {"M2", "M2", "F5"}, Mixed, Mixed, Mixed}, {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}), 1);
    const SuperStack& stack = (*game.MainUtility->stackMovies)[1];
    EXPECT_EQ(stack.startReel, 1);
    EXPECT_EQ(stack.startSegment, 1);
    EXPECT_EQ(stack.length, 3);
    EXPECT_EQ(stack.symbolName, "M1");
    for (int segment = 1; segment <= 3; ++segment) {
        EXPECT_FALSE(game.MainUtility->AnimateMatrix[1][segment]);
        EXPECT_FALSE(game.MainUtility->SymbolAttr()[1][segment].animatedWin);
    }
    // M2 lacks the attribute: its cells animate on their own.
    EXPECT_TRUE(game.MainUtility->AnimateMatrix[2][2]);
    EXPECT_TRUE(game.MainUtility->SymbolAttr()[2][2].animatedWin);
    // Two cells make the shortest tall stack, found below a top cell of another symbol.
    EXPECT_EQ(board.Check({{"F5", "M1", "M1"}, Mixed, Mixed, Mixed, Mixed}, {{1, 3}}), 1);
    EXPECT_EQ((*game.MainUtility->stackMovies)[1].startSegment, 2);
    EXPECT_EQ((*game.MainUtility->stackMovies)[1].length, 2);
}

TEST(SuperStacks, ThreeFullReelsPlayOneMovieWithTheStackSoundAndHoldTheStateUntilItEnds) {
    Play play(PackConfig("stacks"));
    Game& game = play.game();
    play.Start("superstack");
    ASSERT_TRUE(play.Until("Main:animate"));
    play.session.Step();
    ASSERT_THAT(*game.MainUtility->stackMovies, SizeIs(1));
    const SuperStack& stack = (*game.MainUtility->stackMovies)[1];
    EXPECT_EQ(stack.startReel, 1);
    EXPECT_EQ(stack.width, 3);
    EXPECT_EQ(stack.symbolName, "M1");
    // The win sounds as the stack, and the music ducks to the stack level.
    EXPECT_THAT(play.Lines({"PlaySound \"M1SuperStack\""}), SizeIs(1));
    EXPECT_TRUE(game.MainUtility->parseAwards->stackSound);
    // Asked again while it plays, the answer is the symbol's own.
    EXPECT_EQ(game.MainUtility->parseAwards->GetWinSoundForSymbolType(2), "M1");
    // The stack's reels show only its movie, at reel 1's top-left; reels 4 and 5 keep their cells.
    EXPECT_THAT(play.Lines({"draw Main.movie \"M1_3Reels\" 160 85"}), Not(IsEmpty()));
    for (int reel = 1; reel <= 3; ++reel)
        for (int segment = 1; segment <= 3; ++segment) EXPECT_FALSE(game.MainUtility->SymbolAttr()[reel][segment].show) << reel;
    const int frame = play.FrameOf("state Main:animate");
    for (const std::string& line : play.Lines({"draw Main.movie \"M1\""})) EXPECT_LT(std::stoi(line), frame) << line;
    ASSERT_TRUE(play.Until("Main:winCycle"));
    // Two seconds of stack movie, longer than the cells' 1.5.
    EXPECT_GE(play.FrameOf("state Main:winCycle") - frame, 118);
}

// A layer below the pack that names win sounds its own way.
std::string EarlierWinSound(ParseAwards& self, int symbol) {
    return Cat("Earlier", self.game.Stage->GetSymbolName(symbol));
}

void NameWinSoundsEarlier(Game& game) {
    game.MainUtility->parseAwards->GetWinSoundForSymbolType = EarlierWinSound;
}

const Module earlierWinSounds{"tests/earlier-win-sounds", "MainUtility/MainParseAwards", NameWinSoundsEarlier};

TEST(SuperStacks, TheWinSoundOfASymbolWithoutAStackIsItsOwnNameWhateverTheLayerBelowSaid) {
    Play play(PackConfig("stacks", "layers = [\"common\", \"tests/earlier-win-sounds\", \"features/STACKS\"]\n"));
    Game& game = play.game();
    ParseAwards& parse = *game.MainUtility->parseAwards;
    EXPECT_EQ(parse.GetWinSoundForSymbolType(1), game.Stage->GetSymbolName(1));
    EXPECT_FALSE(parse.stackSound);
}

TEST(SuperStacks, ASlamStopsTheStackSound) {
    // The touch platform slams the animate state.
    Play play(PackConfig("stacks"), "TABLET/VRX");
    play.Start("superstack");
    ASSERT_TRUE(play.Until("Main:animate"));
    play.session.Step();
    play.Press();
    play.session.Step();
    play.session.Step();
    EXPECT_THAT(play.Lines({"StopSound \"M1SuperStack\""}), Not(IsEmpty()));
}

TEST(SuperStacks, WithoutItsMovieAStackAnimatesCellByCell) {
    Play play(PackConfig("stacks"));
    Game& game = play.game();
    play.Start("superstack-without-movie");
    ASSERT_TRUE(play.Until("Main:animate"));
    play.session.Step();
    EXPECT_THAT(*game.MainUtility->stackMovies, IsEmpty());
    EXPECT_THAT(play.Lines({"PlaySound \"M1SuperStack\""}), IsEmpty());
    EXPECT_THAT(play.Lines({"draw Main.movie \"M1\""}), Not(IsEmpty()));
}

TEST(SuperStacks, CroppedStacksShowTheirWindowOfTheWideMovieMovedByTheOffset) {
    Play play(PackConfig("stacks-cropped"));
    play.Start("superstack");
    ASSERT_TRUE(play.Until("Main:animate"));
    play.session.Step();
    // The reel window is 1120 wide, as is the movie: three reels are 672 pixels of it, centred 40 to the right.
    EXPECT_THAT(play.Lines({"draw Main.movie \"M1SuperStack\" 160 85", "264,0,936,672"}), Not(IsEmpty()));
}

TEST(SuperStacks, CroppingFallsBackOnTheWidestMovieOfTheSymbol) {
    Play play(PackConfig("stacks", "[layout.PRESENTATION.ANIMATE]\nCROP_ANIMATION = \"TRUE\"\n"));
    Game& game = play.game();
    play.session.Step();
    const SuperStackMovie movie =
        SuperStacksOf(*game.MainStates.animate).GetSuperStackMovie({.startReel = 2, .width = 4, .symbolName = "M1"});
    EXPECT_EQ(movie.name, "M1_5Reels");
    EXPECT_FALSE(movie.offset);
}

TEST(SuperStacks, TheBonusStageShowsStacksToo) {
    Play play(PackConfig("stacks"));
    Game& game = play.game();
    play.Start("superstack-bonus");
    ASSERT_TRUE(play.Until("Bonus:animate", 40000));
    play.session.Step();
    ASSERT_THAT(*game.BonusUtility->stackMovies, SizeIs(1));
    EXPECT_THAT(play.Lines({"draw Bonus.movie \"M1_3Reels\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound \"M1SuperStack\""}), Not(IsEmpty()));
}

// A stack's movie goes just above the cells' movies, or on the layer given; the layout's StackAnimation layer wins over both,
// and the zoom lifts it over the higher of the cells' movies and the bezel.
TEST(SuperStacks, TheStackMoviesLayerIsTheOneGivenElseAboveTheCellsMoviesUnlessTheLayoutSaysOtherwise) {
    Play play(PackConfig("stacks"));
    Game& game = play.game();
    play.session.Step();
    const SuperStack stack{.startReel = 1, .width = 3, .symbolName = "M1"};
    const int cells = game.Layer("SymbolAnimation"), bezel = game.Layer("Bezel");
    const struct Case {
        std::string_view layout;
        std::optional<int> layer;
        int expected;
    } cases[] = {
        {"", std::nullopt, cells + 1},
        {"", 7, 7},
        {"LAYERS.StackAnimation", 7, 30},
        {"PRESENTATION.ANIMATE.ZOOM.ZOOM", 7, std::max(cells, bezel) + 2},
    };
    for (const Case& c : cases) {
        if (c.layout == "LAYERS.StackAnimation") game.LYT.Set(c.layout, 30);
        if (c.layout == "PRESENTATION.ANIMATE.ZOOM.ZOOM") {
            game.LYT.Set(c.layout, true);
            game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.LAYER_OFFSET_SYMBOL", 2);
        }
        SuperStackDrawingOf(game).AnimateSuperStack(stack, "M1_3Reels", c.layer, 1.0, 1.0, 0.0, 0.0, std::nullopt);
        EXPECT_EQ(play.session.host.recorder.draws.back().place.layer, c.expected) << c.layout << " " << c.layer.value_or(0);
    }
}

// A layer's overlay follows each stack's movie, with that stack and its movie.
void RecordOverlay(Animate& self, const SuperStack& stack, std::string_view movie) {
    self.game.Print("Overlay {} {} {}", stack.startReel, stack.width, movie);
}

void AddStackOverlay(Game& game) {
    SuperStacksOf(*game.MainStates.animate).DrawSuperStackOverlay = RecordOverlay;
}

const Module stackOverlay{"tests/stack-overlay", "MainStates/MainAnimate", AddStackOverlay};

// With the statics shown under stacks, the animate state's start shows the cells of the covered reels again, which the
// framework's start hid as winning cells; each stack's movie is followed by the overlay.
TEST(SuperStacks, TheStartShowsTheStaticsOfTheCoveredReelsWhereTheLayoutKeepsThemAndEachStackCallsTheOverlay) {
    Play play(PackConfig("stacks",
                         "layers = [\"common\", \"features/STACKS\", \"tests/stack-overlay\"]\n[layout.PRESENTATION.ANIMATE]\n"
                         "SHOW_STATIC_UNDER_SUPERSTACK = \"TRUE\"\nHIDE_STATICS = \"TRUE\"\n"));
    Game& game = play.game();
    play.Start("superstack");
    ASSERT_TRUE(play.Until("Main:animate"));
    play.session.Step();
    ASSERT_THAT(*game.MainUtility->stackMovies, SizeIs(1));
    const Grid<SymbolCell>& cells = game.MainUtility->SymbolAttr();
    for (int reel = 1; reel <= 3; ++reel)
        for (int segment = 1; segment <= 3; ++segment) EXPECT_TRUE(cells[reel][segment].show) << reel << segment;
    EXPECT_THAT(play.Lines({"console Overlay 1 3 M1_3Reels"}), Not(IsEmpty()));
}

bool ZoomedStillPlays(Animate&, int, int, std::string_view, std::optional<int>) {
    return true;
}

bool ZoomedSpriteDrawn(Animate&, int, int, std::string_view, std::optional<int>) {
    return false;
}

// Under the zoom a winning cell without a win movie of its own is drawn zoomed under its name, and the state's finished flag
// is that drawing's answer, whatever the cells before it left there.
TEST(SuperStacks, AZoomedWinWithoutItsOwnMovieGivesTheFinishedFlagItsDrawingsAnswer) {
    Play play(PackConfig("stacks"));
    Game& game = play.game();
    play.session.Step();
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.ZOOM", true);
    Animate& animate = *game.MainStates.animate;
    StageUtility& utility = *game.MainUtility;
    utility.stackMovies->clear();
    for (auto& reel : utility.SymbolAttr())
        for (SymbolCell& cell : reel) cell.win = cell.animatedWin = false;
    utility.SymbolAttr()[2][2].win = true;
    for (const auto& [draw, finished] : {std::pair{&ZoomedStillPlays, true}, {&ZoomedSpriteDrawn, false}}) {
        animate.DrawSymbolMovieAtPosition = draw;
        animate.Finished = !finished;
        utility.SymbolAttr()[2][2].show = true;
        animate.ProcessAnimations();
        EXPECT_EQ(animate.Finished, finished);
        EXPECT_FALSE(utility.SymbolAttr()[2][2].show);
    }
}

TEST(SuperStacks, AStageWhoseSwitchIsOffNeverChecks) {
    Play play(PackConfig("stacks", "[layout.PRESENTATION.ANIMATE.ENABLE_SUPERSTACKS]\nMAIN = \"FALSE\"\n"));
    Game& game = play.game();
    EXPECT_FALSE(game.MainUtility->stackMovies);
    play.Start("superstack");
    ASSERT_TRUE(play.Until("Main:animate"));
    play.session.Step();
    EXPECT_THAT(play.Lines({"M1_3Reels"}), IsEmpty());
}

}  // namespace
}  // namespace rw::test
