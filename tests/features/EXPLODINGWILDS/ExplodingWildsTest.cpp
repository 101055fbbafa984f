#include <gmock/gmock.h>

#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/EXPLODINGWILDS/ExplodingWilds.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr int WW = 0, X1 = 11;

ExplodingWilds& StateOf(Game& game, std::string_view stage = "Main") {
    return game.States(stage).Find("ExplodingWilds")->As<ExplodingWilds>();
}

// The trace lines between the first entry of one state and the next change of state.
std::vector<std::string> LinesIn(const Play& play, std::string_view state, std::string_view text, int entry = 1) {
    std::vector<std::string> found;
    int entered = 0;
    bool inside = false;
    for (const std::string& line : play.trace) {
        if (line.find(" state ") != std::string::npos) inside = line.find(Cat(" state ", state)) != std::string::npos && ++entered == entry;
        if (inside && line.find(text) != std::string::npos) found.push_back(line);
    }
    return found;
}

TEST(ExplodingWilds, TheActivatorExplodesIntoABlockOfWildsWithOneWinMovie) {
    Play play(PackConfig("explodingwilds"));
    Game& game = play.game();
    play.Start("explode");
    ASSERT_TRUE(play.Until("Main:ExplodingWilds"));
    play.session.Step();
    // The block's statics are hidden but for the activator's; the explosion and its sound start.
    Grid<SymbolCell>& cells = game.MainUtility->SymbolAttr();
    for (int reel = 2; reel <= 4; ++reel)
        for (int segment = 1; segment <= 3; ++segment) EXPECT_EQ(cells[reel][segment].show, reel == 3 && segment == 2) << reel << segment;
    EXPECT_TRUE(cells[1][1].show);
    EXPECT_THAT(play.Lines({"PlaySound \"ExplodingWildsExplode\""}), SizeIs(1));
    // The explosion covers the block from its top-left cell; each neighbour plays its own movie.
    EXPECT_THAT(play.Lines({"draw Main.movie \"ExplodingWildsExplode\" 384 85"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"draw Main.movie \"ExplodingWildsAffected\""}), SizeIs(8));
    EXPECT_EQ(StateOf(game).WildIndex, WW);

    ASSERT_TRUE(play.Until("Main:animate"));
    play.session.Step();
    // The explosion ran its 1.2 s; the eight neighbours are the wild and the activator keeps its symbol.
    const int start = play.FrameOf("state Main:ExplodingWilds");
    EXPECT_NEAR((play.FrameOf("state Main:animate") - start) / 60.0, 1.2, 0.05);
    const Grid<int>& visible = game.MainUtility->VisibleSymbols;
    for (int reel = 2; reel <= 4; ++reel)
        for (int segment = 1; segment <= 3; ++segment) EXPECT_EQ(visible[reel][segment], reel == 3 && segment == 2 ? X1 : WW);
    EXPECT_EQ(cells[2][1].name, "WW");
    EXPECT_TRUE(StateOf(game).Triggered);
    EXPECT_THAT(play.Lines({"StopSound \"ExplodingWildsExplode\""}), SizeIs(1));
    // The resting symbols are drawn before the conversion, also on the explosion's last frame: no neighbour shows the wild
    // until the state has been left.
    EXPECT_THAT(LinesIn(play, "Main:ExplodingWilds", "draw Main.sprite \"WW\" 384 85"), IsEmpty());
    // The block's win movie started in the explosion's last frame and goes on in the animate state, in place of the nine
    // cells' movies; reel 1's cells animate as ever.
    EXPECT_THAT(LinesIn(play, "Main:ExplodingWilds", "\"ExplodingWildsWin\" 384 85"), SizeIs(1));
    ASSERT_TRUE(play.Until("Main:winCycle"));
    EXPECT_THAT(LinesIn(play, "Main:animate", "\"ExplodingWildsWin\" 384 85"), Not(IsEmpty()));
    EXPECT_THAT(LinesIn(play, "Main:animate", "draw Main.movie \"WW\""), IsEmpty());
    EXPECT_THAT(LinesIn(play, "Main:animate", "draw Main.movie \"F9\" 160"), Not(IsEmpty()));
    // The animate state ended with the block movie (1.5 s), not held by the cells whose movies it stood for.
    EXPECT_NEAR((play.FrameOf("state Main:winCycle") - play.FrameOf("state Main:animate")) / 60.0, 1.5, 0.1);
    // Without USE_LOOP_IN_WINCYCLE the win cycle clears the block and draws the cells as any others.
    play.session.Step();
    EXPECT_FALSE(StateOf(game).Triggered);
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    EXPECT_THAT(LinesIn(play, "Main:winCycle", "ExplodingWildsWin"), IsEmpty());
    EXPECT_THAT(LinesIn(play, "Main:winCycle", "draw Main.movie \"WWWinCycle\""), Not(IsEmpty()));
}

TEST(ExplodingWilds, AnActivatorOffItsCellDoesNothing) {
    Play play(PackConfig("explodingwilds"));
    play.Round("elsewhere");
    EXPECT_THAT(play.States(), Not(Contains("Main:ExplodingWilds")));
    EXPECT_THAT(play.Lines({"ExplodingWilds"}), IsEmpty());
    EXPECT_EQ(play.game().MainUtility->VisibleSymbols[3][1], X1);
    EXPECT_EQ(play.game().MainUtility->VisibleSymbols[2][1], 8);
}

TEST(ExplodingWilds, ASlamOnTheFirstFrameConvertsAndStartsTheBlockMovie) {
    Play play(PackConfig("explodingwilds"));
    Game& game = play.game();
    play.Start("explode");
    ASSERT_TRUE(play.Until("Main:ExplodingWilds"));
    play.Press();
    play.session.Step();
    const int first = play.FrameOf("state Main:ExplodingWilds") + 1;
    EXPECT_EQ(game.MainUtility->VisibleSymbols[2][2], WW);
    const std::vector<std::string> block = play.Lines({"\"ExplodingWildsWin\" 384 85"});
    ASSERT_THAT(block, SizeIs(1));
    EXPECT_EQ(std::stoi(block[0]), first);
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 3; ++segment) EXPECT_TRUE(game.MainUtility->SymbolAttr()[reel][segment].show);
}

// Mended: an explosion whose act has no award never reaches the win cycle, where the block was cleared, so the next spin's
// wins showed the block movie. Every spin now starts without it.
TEST(ExplodingWilds, TheBlockDoesNotOutliveASpinWithoutAwards) {
    Play play(PackConfig("explodingwilds"));
    Game& game = play.game();
    play.Round("explode-no-win");
    EXPECT_THAT(From(play.States(), "Main:spin"), testing::ElementsAre("Main:spin", "Main:ExplodingWilds", "Main:idle"));
    play.session.Step();
    EXPECT_TRUE(StateOf(game).Triggered);
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    EXPECT_FALSE(StateOf(game).Triggered);
    ASSERT_TRUE(play.Until("Main:winCycle"));
    EXPECT_THAT(LinesIn(play, "Main:animate", "ExplodingWildsWin"), IsEmpty());
    EXPECT_THAT(LinesIn(play, "Main:animate", "draw Main.movie"), Not(IsEmpty()));
}

TEST(ExplodingWilds, WithTheLoopTheWinCycleShowsTheBlockMovieOnEveryAward) {
    Play play(PackConfig("explodingwilds-loop"));
    Game& game = play.game();
    play.Start("explode");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    for (int frame = 0; frame < 600; ++frame) play.session.Step();
    EXPECT_TRUE(StateOf(game).Triggered);
    // The block movie (1.5 s) loops: drawn on every frame, and started again each time it ends.
    EXPECT_GT(LinesIn(play, "Main:winCycle", "\"ExplodingWildsWin\" 384 85").size(), 500);
    EXPECT_FALSE(game.Stage->MovieIsDone("ExplodingWildsWin"));
    // None of the nine cells draws its own texture; reel 1's winners do.
    for (const std::string& line : LinesIn(play, "Main:winCycle", "draw Main.movie \"WWWinCycle\"")) ADD_FAILURE() << line;
    EXPECT_THAT(LinesIn(play, "Main:winCycle", "draw Main.movie \"F9WinCycle\" 160"), Not(IsEmpty()));
    // The next spin clears it.
    play.Start("no-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    EXPECT_FALSE(StateOf(game).Triggered);
}

TEST(ExplodingWilds, TheFreeSpinsExplodeAndAnActivatorCellOnTheEdgeIsAnError) {
    Play play(PackConfig("explodingwilds"));
    Game& game = play.game();
    play.Start("bonus-explode");
    ASSERT_TRUE(play.Until("Bonus:ExplodingWilds", 40000));
    ASSERT_TRUE(play.Until("Bonus:animate"));
    EXPECT_EQ(game.BonusUtility->VisibleSymbols[4][3], WW);
    EXPECT_EQ(game.BonusUtility->VisibleSymbols[3][2], X1);

    Play edge(PackConfig("explodingwilds", "[layout.GAME_FEATURE.EXPLODING_WILDS_CONFIG]\nACTIVATOR_REEL = \"5\"\n"));
    edge.Start("explode");
    EXPECT_THAT(ErrorWithin(edge), HasSubstr("ACTIVATOR_REEL"));
}

}  // namespace
}  // namespace rw::test
