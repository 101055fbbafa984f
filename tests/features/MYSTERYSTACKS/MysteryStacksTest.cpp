/*
 * Plays scripted spins of the "mysterystacks" pack and checks how mystery cells turn into the
 * spin's hidden symbol. A test starts a named spin, steps until a state's name appears, then reads
 * the symbol grids, the cell records and the lines traced by the host. The state's own work begins
 * a frame after its name changes, so checks made straight after Until see the reels as they
 * landed, and a further Step is needed to see the reveal. Later tests change the layout, the act
 * or the timing of a press to reach the edge cases.
 */
#include <gmock/gmock.h>

#include "common/Library/Spinner.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "core/Body.h"
#include "core/Error.h"
#include "features/MYSTERYSTACKS/MysteryStacks.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Symbol numbers as the grids hold them. The cell records use names instead, so number 2 in a grid
// is "M1" in SymbolAttr.
constexpr int M1 = 2, M2 = 3, MY = 16;

// Reads the main stage's grid, even during free spins. Reels and segments count from 1, and
// segments 1 to 3 are the visible window.
int Shown(Game& game, int reel, int segment) {
    return game.MainUtility->VisibleSymbols[reel][segment];
}

TEST(MysteryStacks, TheMarkedReelsLandOnTheMysterySymbolAndTurnIntoTheHiddenOneUnderTheMovie) {
    Play play(PackConfig("mysterystacks"));
    Game& game = play.game();
    play.Start("mystery");
    ASSERT_TRUE(play.Until("Main:MysteryStacks"));
    // Reels 1 and 3 are marked (5); reel 2's mystery symbols turned while it spun.
    for (int segment = 1; segment <= 3; ++segment) {
        // No frame has run since the state's name changed, so the marked reels still hold the
        // mystery symbol here.
        EXPECT_EQ(Shown(game, 1, segment), MY);
        EXPECT_EQ(Shown(game, 2, segment), M1);
        EXPECT_EQ(Shown(game, 3, segment), MY);
    }
    EXPECT_EQ(game.Ext<MysteryStacksHelper>().hiddenSymbol, M1);
    play.session.Step();
    const MysteryStacks& reveal = game.MainStates.Find("MysteryStacks")->As<MysteryStacks>();
    // Two marked reels of three visible cells each give 6.
    EXPECT_THAT(reveal.mysteriousSymbols, SizeIs(6));
    // The sound's name ends in the hidden symbol's number, here 2 for M1.
    EXPECT_THAT(play.Lines({"PlaySound \"MysteryTransform2\""}), SizeIs(1));
    // Reels stand 224 apart, from 160: x 608 is reel 3, which is marked, and 384 is reel 2, which
    // must get no movie.
    EXPECT_THAT(play.Lines({"draw Main.movie \"MysteryTransform\" 608 309"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.movie \"MysteryTransform\" 384 309"}), IsEmpty());
    // The grid turns in the reveal's first frame, not when the movie ends.
    for (int segment = 1; segment <= 3; ++segment) EXPECT_EQ(Shown(game, 1, segment), M1);
    // The movie is longer than the duration: the reveal lasts as long as it, then the win is presented.
    const int start = play.FrameOf("state Main:MysteryStacks");
    ASSERT_TRUE(play.Until("Main:animate"));
    EXPECT_NEAR(play.FrameOf("state Main:animate") - start, 90, 3);
    EXPECT_EQ(game.MainUtility->SymbolAttr()[3][2].name, "M1");
}

// The last mysterious reel names the hidden symbol: where its map has none for the mystery symbol, the spin has none, and the
// mystery cells are not revealed, whatever an earlier reel's map said.
TEST(MysteryStacks, TheLastMysteriousReelWithoutAHiddenSymbolLeavesTheSpinWithoutOne) {
    Play play(PackConfig("mysterystacks"));
    Game& game = play.game();
    // Edits the act as the reels start, before they land. Reel 1 keeps its entry for the mystery
    // symbol, so only the loss of reel 3's can leave the spin without a hidden symbol.
    game.Event->Register("ReelSpinnerStart", Callback::Capturing([](Game& game, const EventArgs&) {
                             Act& act = game.CurrentAct();
                             if (act.replacement && act.replacement->reels.Has(3)) act.replacement->reels[3].erase(MY);
                         }));
    play.Start("mystery");
    ASSERT_TRUE(play.Until("Main:animate"));
    EXPECT_FALSE(game.Ext<MysteryStacksHelper>().hiddenSymbol);
    EXPECT_THAT(play.States(), Not(testing::Contains("Main:MysteryStacks")));
    EXPECT_EQ(Shown(game, 1, 1), MY);
}

// The rows just above and below the window turn too, without a movie.
TEST(MysteryStacks, TheRowsOutsideTheWindowTurnWithoutAMovie) {
    Play play(PackConfig("mysterystacks"));
    Game& game = play.game();
    play.Start("mystery");
    ASSERT_TRUE(play.Until("Main:MysteryStacks"));
    // A reference, so the values written below are the ones that the reveal reads and changes.
    VisibleSymbolGrid& visible = game.MainUtility->VisibleSymbols;
    int outside = 0;
    for (Grid<int>* rows : {&visible.Above, &visible.Below})
        for (List<int>& row : *rows)
            for (int& symbol : row) symbol = MY, ++outside;
    // One cell is overwritten with M2 next, so at least two are needed for one to be left that
    // turns.
    ASSERT_GT(outside, 1);
    // Only the mystery symbols turn.
    visible.Above[1][1] = M2;
    game.MainStates.Find("MysteryStacks")->As<MysteryStacks>().RevealAboveBelowSymbols();
    // The loop variable must stay a reference: the exempt cell is recognised by its address, which
    // a copy would not share.
    for (Grid<int>* rows : {&visible.Above, &visible.Below})
        for (List<int>& row : *rows)
            for (const int& symbol : row) EXPECT_EQ(symbol, &symbol == &visible.Above[1][1] ? M2 : M1);
}

// The transform movie starts from its beginning, and while it plays the cells' records already name the hidden symbol.
TEST(MysteryStacks, TheRevealRewindsItsMovieAndRefreshesTheCellsUnderIt) {
    Play play(PackConfig("mysterystacks"));
    Game& game = play.game();
    play.Start("mystery");
    ASSERT_TRUE(play.Until("Main:spin"));
    // Runs the movie's clock on before the reveal. Starting from zero, a reveal that failed to
    // rewind it could not be told from one that did.
    for (int frame = 0; frame < 3; ++frame) {
        game.Stage->DrawMovie("MysteryTransform", 0, 0, 1, 1, 1, {}, nullptr);
        play.session.Step();
    }
    const double drawn = game.Stage->GetMovieTime("MysteryTransform");
    ASSERT_GT(drawn, 0);
    ASSERT_TRUE(play.Until("Main:MysteryStacks"));
    play.session.Step();
    EXPECT_LT(game.Stage->GetMovieTime("MysteryTransform"), drawn);
    play.session.Step();
    const SymbolCell& cell = game.MainUtility->SymbolAttr()[1][2];
    EXPECT_TRUE(cell.show);
    EXPECT_EQ(cell.name, "M1");
}

TEST(MysteryStacks, WithoutMarkedReelsEveryMysteryTurnsWhileSpinningAndNothingIsRevealed) {
    Play play(PackConfig("mysterystacks"));
    Game& game = play.game();
    play.Round("mystery-none");
    EXPECT_THAT(play.Lines({"state Main:MysteryStacks"}), IsEmpty());
    // All three reels end on M2, where the "mystery" spin keeps reels 1 and 3 for the reveal.
    for (int reel = 1; reel <= 3; ++reel) EXPECT_EQ(Shown(game, reel, 2), M2) << reel;
}

TEST(MysteryStacks, WithoutATransformMovieTheCellsStillShowTheHiddenSymbolOnceTheDurationHasPassed) {
    Play play(PackConfig("mysterystacks", "[layout.GAME_FEATURE.MYSTERY_STACKS_CONFIG]\nTRANSFOM_ASSET = \"NoMovie\"\n"));
    Game& game = play.game();
    play.Start("mystery");
    ASSERT_TRUE(play.Until("Main:MysteryStacks"));
    const int start = play.FrameOf("state Main:MysteryStacks");
    ASSERT_TRUE(play.Until("Main:animate"));
    // The duration alone takes about 60 frames, against about 90 when the longer movie sets the
    // length.
    EXPECT_NEAR(play.FrameOf("state Main:animate") - start, 60, 3);
    for (int segment = 1; segment <= 3; ++segment) {
        EXPECT_EQ(game.MainUtility->SymbolAttr()[1][segment].name, "M1");
        EXPECT_TRUE(game.MainUtility->SymbolAttr()[1][segment].show);
    }
}

TEST(MysteryStacks, ASpinPressEndsTheRevealInThatFrame) {
    Play play(PackConfig("mysterystacks"));
    Game& game = play.game();
    play.Start("mystery");
    ASSERT_TRUE(play.Until("Main:MysteryStacks"));
    play.session.Step();
    play.Press();
    play.session.Step();
    play.session.Step();
    EXPECT_NE(play.session.StateName(), "Main:MysteryStacks");
    // The last marked cell has turned although the movie was cut short, so a press cannot leave a
    // mystery symbol standing.
    EXPECT_EQ(Shown(game, 3, 3), M1);
}

// The frame that a press ends the reveal in still draws the transform movies, as every frame of the reveal does, and then the
// revealed symbols: it is the picture at rest when no win follows.
TEST(MysteryStacks, APressInTheRevealsFirstFrameDrawsTheMoviesAndThenTheRevealedSymbols) {
    Play play(PackConfig("mysterystacks"));
    play.Start("mystery");
    ASSERT_TRUE(play.Until("Main:MysteryStacks"));
    play.Press();
    play.session.Step();
    EXPECT_NE(play.session.StateName(), "Main:MysteryStacks");
    // Traced lines begin with their frame number. The reveal first draws one frame after its state
    // is named, hence the 1, and the trailing space keeps frame 12 from matching 120.
    const std::string frame = std::to_string(play.FrameOf("state Main:MysteryStacks") + 1) + " ";
    int revealed = 0;
    // Reel 2 shows M1 as well, so only sprites at x 160 and 608, reels 1 and 3, are counted: 2
    // reels of 3 cells make 6.
    for (const std::string& line : play.Lines({"draw Main.sprite \"M1\""}))
        if (line.starts_with(frame) && (line.find("\" 160 ") != line.npos || line.find("\" 608 ") != line.npos)) ++revealed;
    EXPECT_EQ(revealed, 6);
    int movies = 0;
    for (const std::string& line : play.Lines({"draw Main.movie \"MysteryTransform\""})) movies += line.starts_with(frame);
    EXPECT_EQ(movies, 6);
}

// Kept on the game through Ext, so that the plain functions below reach the counts without
// globals.
struct Renders {
    int main = 0, bonus = 0;
};

// Calls the wrapped render first, so the stage is still drawn and only the count is added.
void CountMain(Previous<&CommonRender::exec> previous, CommonRender& self) {
    previous(self);
    ++self.game.Ext<Renders>().main;
}

void CountBonus(Previous<&CommonRender::exec> previous, CommonRender& self) {
    previous(self);
    ++self.game.Ext<Renders>().bonus;
}

// The reveal draws with the main stage's render and symbol drawing in the free spins as well.
TEST(MysteryStacks, TheFreeSpinsRevealTooWithTheMainStagesRender) {
    Play play(PackConfig("mysterystacks"));
    Game& game = play.game();
    play.Start("mystery-bonus");
    ASSERT_TRUE(play.Until("Bonus:MysteryStacks", 40000));
    // Wrapped only once the reveal is reached, so the counts cover the single frame stepped next
    // and not the spins before it.
    game.MainUtility->CommonRender->exec.Wrap(CountMain);
    game.BonusUtility->CommonRender->exec.Wrap(CountBonus);
    play.session.Step();
    EXPECT_THAT(play.Lines({"PlaySound \"MysteryTransform4\""}), SizeIs(1));
    // The hidden symbol here is 4, matching the sound's ending, and it is written to the bonus
    // stage's grid although the main stage's render draws it.
    EXPECT_EQ(game.BonusUtility->VisibleSymbols[1][1], 4);
    EXPECT_EQ(game.Ext<Renders>().main, 1);
    EXPECT_EQ(game.Ext<Renders>().bonus, 0);
}

TEST(MysteryStacks, NeitherStageConfiguredWarnsAndInstallsNothing) {
    Play play(PackConfig("mysterystacks", "[layout.GAME_FEATURE.MYSTERY_STACKS_CONFIG]\nMAIN = \"FALSE\"\nBONUS = \"FALSE\"\n"));
    // The warning is traced while the game is set up, so no spin has to be started.
    EXPECT_THAT(play.Lines({"<!> Warning: Mystery Stacks - Not enabled for either stage"}), SizeIs(1));
    EXPECT_FALSE(play.game().MainStates.Find("MysteryStacks"));
}

TEST(MysteryStacks, AGameWithoutTheFamilyStopsWithAnErrorNamingWhatItLacks) {
    // Cuts the pack down to two layers, so the function that the feature relies on is not
    // supplied.
    Play play(PackConfig("mysterystacks", "layers = [\"common\", \"features/MYSTERYSTACKS\"]\n"));
    std::string error;
    try {
        // The error may come from the start or from a later frame, so both are inside the try. If
        // nothing is thrown within 300 frames, the text stays empty and the final check fails.
        play.Start("mystery");
        for (int frame = 0; frame < 300; ++frame) play.session.Step();
    } catch (const Error& failure) {
        error = failure.what();
    }
    EXPECT_THAT(error, HasSubstr("GetMysteriousReels"));
}

}  // namespace
}  // namespace rw::test
