#include <gmock/gmock.h>

#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "features/INAROWBONUS/InARowBonus.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Cell {
    int reel, segment;
    bool operator==(const Cell&) const = default;
};

std::vector<Cell> CellsOf(const InARowBundle& bundle) {
    std::vector<Cell> cells;
    for (const InARowCell& cell : bundle.cells) cells.push_back({cell.reel, cell.segment});
    return cells;
}

// The bonus game after its first round, with a picture of 5 reels by 3 laid on the path.
struct InARow : testing::Test {
    Play play{PackConfig("inarowbonus")};
    Game& game = play.game();

    void SetUp() override { play.Round("no-win"); }

    // Sets the final picture [reel][segment] and finds the runs.
    void Picture(std::vector<std::vector<int>> picture) {
        ClearFinalMatrix(game);
        InARowProgression& progression = InARowOf(game);
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment) progression.FinalSymbolMatrix[reel][segment] = picture[reel - 1][segment - 1];
        PopulateBundles(game);
    }
};

TEST_F(InARow, ThePathWalksRowOneFromTheLastReelThenZigZagsDownAndEndsAfterTheLastCell) {
    std::vector<Cell> path;
    std::optional<PathStep> step = PathStep{.reel = 5, .segment = 1, .increment = -1};
    for (; step; step = DoIncrement(game, step->reel, step->segment, step->increment)) path.push_back({step->reel, step->segment});
    ASSERT_EQ(path.size(), 15u);
    EXPECT_EQ(path[4], (Cell{1, 1}));
    EXPECT_EQ(path[5], (Cell{1, 2}));
    EXPECT_EQ(path[9], (Cell{5, 2}));
    EXPECT_EQ(path[10], (Cell{5, 3}));
    EXPECT_EQ(path[14], (Cell{1, 3}));
}

TEST_F(InARow, ARunOfFiveGivesBundlesOfThreeFourAndFiveThatGrowTheOneBefore) {
    // Row 1 all 2 from reel 5 to reel 1; the next cell, (1, 2), differs.
    Picture({{2, 3, 4}, {2, 4, 3}, {2, 3, 4}, {2, 4, 3}, {2, 3, 4}});
    const InARowProgression& progression = InARowOf(game);
    ASSERT_EQ(progression.Bundles.size(), 3);
    EXPECT_THAT(CellsOf(progression.Bundles[1]), ElementsAre(Cell{5, 1}, Cell{4, 1}, Cell{3, 1}));
    EXPECT_EQ(progression.Bundles[3].cells.size(), 5);
    EXPECT_FALSE(progression.Bundles[1].popPrevious);
    EXPECT_TRUE(progression.Bundles[2].popPrevious);
    EXPECT_TRUE(progression.Bundles[3].popPrevious);
    for (const auto& [reel, segment, trigger] : {std::tuple{3, 1, true}, {2, 1, true}, {1, 1, true}, {4, 1, false}, {1, 2, false}})
        EXPECT_EQ(IsTriggerCell(game, reel, segment), trigger) << reel << "," << segment;
}

TEST_F(InARow, RunsBreakOnAnotherSymbolAndTheLastCellClosesTheLastRun) {
    // Row 1: 2 2 | 3 | 2 2 from reel 5: two short runs; rows 2 and 3 from (1, 2) on: all 5, a run of ten to the path's end.
    Picture({{2, 5, 5}, {2, 5, 5}, {3, 5, 5}, {2, 5, 5}, {2, 5, 5}});
    const InARowProgression& progression = InARowOf(game);
    ASSERT_EQ(progression.Bundles.size(), 8);
    EXPECT_EQ(progression.Bundles[1].cells[1].reel, 1);
    EXPECT_EQ(progression.Bundles[1].cells[1].segment, 2);
    EXPECT_EQ(progression.Bundles[8].cells.size(), 10);
    EXPECT_TRUE(IsTriggerCell(game, 1, 3));
}

TEST_F(InARow, WinBoxesFollowTheRunRoundTheEdgeAndAlongARow) {
    InARowBundle turning{
        .cells = {{.reel = 2, .segment = 1}, {.reel = 1, .segment = 1}, {.reel = 1, .segment = 2}, {.reel = 2, .segment = 2}}};
    SetupWinboxForBundle(game, turning);
    std::vector<std::string> movies;
    for (const InARowCell& cell : turning.cells) movies.push_back(cell.Movie);
    EXPECT_THAT(movies, ElementsAre("Right", "UpperLeft", "LowerLeft", "Right"));
    InARowBundle along{.cells = {{.reel = 1, .segment = 2}, {.reel = 2, .segment = 2}, {.reel = 3, .segment = 2}}};
    SetupWinboxForBundle(game, along);
    EXPECT_EQ(along.cells[1].Movie, "Left");
    EXPECT_EQ(along.cells[2].Movie, "Cruiser");
    EXPECT_EQ(along.cells[3].Movie, "Right");
    EXPECT_TRUE(along.WinboxCalculated);
}

TEST_F(InARow, TheReplacementIsReadReelByReelOntoThePathAndAListGivesItsFirstSymbol) {
    Grid<List<int>> replacement;
    int value = 0;
    for (int reel = 1; reel <= 5; ++reel) {
        List<List<int>>& column = replacement.push_back({});
        for (int segment = 1; segment <= 3; ++segment) column.push_back(List<int>{value++, 99});
    }
    SetSymbolMatrix(game, replacement);
    const Grid<int>& matrix = InARowOf(game).FinalSymbolMatrix;
    EXPECT_EQ(matrix[5][1], 0);
    EXPECT_EQ(matrix[4][1], 1);
    EXPECT_EQ(matrix[1][2], 5);
    EXPECT_EQ(matrix[5][3], 10);
    EXPECT_EQ(matrix[1][3], 14);
}

TEST_F(InARow, AnActWithoutItsReplacementIsAnErrorThatNamesIt) {
    try {
        ReplacementOf(game);
        FAIL() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"replacement\""));
    }
}

TEST_F(InARow, AReplacementThatDoesNotFillTheReelsIsAnErrorThatNamesIt) {
    // [reel][segment], each cell one symbol.
    const auto grid = [](int reels, int segments) {
        Grid<List<int>> replacement;
        for (int reel = 1; reel <= reels; ++reel) replacement.push_back({}).assign(segments, List<int>{2});
        return replacement;
    };
    Grid<List<int>> emptyCell = grid(5, 3);
    emptyCell[2][2].clear();
    for (const auto& [name, replacement] :
         {std::pair{"a cell without a symbol", emptyCell}, {"too few cells", grid(5, 2)}, {"too many cells", grid(6, 3)}}) {
        try {
            SetSymbolMatrix(game, replacement);
            ADD_FAILURE() << name << ": no error";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("\"replacement\"")) << name;
        }
    }
}

TEST_F(InARow, ARunsBannersShowOnEveryCellButOneThatWinsOrAnimatesInTheBonusAnimate) {
    Picture({{2, 3, 4}, {2, 4, 3}, {2, 3, 4}, {2, 4, 3}, {2, 3, 4}});
    InARowProgression& progression = InARowOf(game);
    progression.WinboxBundles = {progression.Bundles[1]};
    StageUtility& utility = game.Utility();
    utility.SymbolAttr()[4][1].winningSymbol = true;
    utility.AnimateMatrix.clear();
    for (int reel = 1; reel <= 5; ++reel) utility.AnimateMatrix.push_back({}).assign(3, false);
    utility.AnimateMatrix[3][1] = true;
    const auto banners = [&] {
        play.trace.clear();
        DrawRowBanners(game);
        return std::pair{play.Lines({"sprite \"InARowBanner\""}).size(), play.Lines({"string \"InARowFont\" \"3\""}).size()};
    };
    // The animate matrix counts only while the bonus animate runs.
    EXPECT_EQ(banners(), (std::pair<std::size_t, std::size_t>{2, 2}));
    progression.inBonusAnimate = true;
    EXPECT_EQ(banners(), (std::pair<std::size_t, std::size_t>{1, 1}));
}

TEST(InARowBonus, FreeSpinsRevealTheirCellsRaiseTheMultiplierAndTheSummaryPaysTheFurtherLines) {
    Play play(PackConfig("inarowbonus"));
    Game& game = play.game();
    play.Start("summary");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    // The bonus starts covered, at the trigger multiplier; the first spin is all M1, a run of fifteen.
    EXPECT_EQ(InARowOf(game).Multiplier, 1);
    play.session.Step();
    EXPECT_EQ(game.Utility().SymbolAttr()[5][1].name, "M1");
    EXPECT_EQ(game.Utility().SymbolAttr()[4][1].name, "HS");
    EXPECT_EQ(play.Lines({"PlaySound \"Explode\""}).size(), 1u);
    ASSERT_TRUE(play.Until("Bonus:InARowReveal"));
    play.session.Step();
    EXPECT_EQ(game.Utility().SymbolAttr()[3][1].name, "M1InARow");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    EXPECT_EQ(InARowOf(game).Multiplier, 2);
    // Thirteen bundles, each a visit to the reveal state; the growing run keeps one win box set.
    ASSERT_TRUE(play.Until("Bonus:animate"));
    EXPECT_EQ(InARowOf(game).Multiplier, 14);
    EXPECT_EQ(InARowOf(game).WinboxBundles.size(), 1);
    EXPECT_EQ(InARowOf(game).WinboxBundles[1].cells.size(), 15);
    // "SpinStateStarted" once for the main spin, and twice at the first entry of the free spin, not again after the reveals.
    EXPECT_EQ(play.Lines({"event SpinStateStarted"}).size(), 3u);

    ASSERT_TRUE(play.Until("Bonus:MathSummary", 200000));
    const Money before = game.BonusUtility->winMeter, bonusWin = game.BonusUtility->totalBonusWin;
    const Money credits = game.BonusUtility->credits, actWin = game.FindCurrentAct("Main")->win;
    const int lines = TriggerLines(game);
    ASSERT_GT(lines, 1);
    // Once the total has faded in (before the stages swap), the further lines are paid to the meter, the credits of the
    // stage current then, and the main act's win.
    const double start = game.Now();
    while (game.Now() - start < 0.6) play.session.Step();
    const Money increase = bonusWin * Money(lines - 1);
    EXPECT_EQ(game.BonusUtility->credits, credits + increase);
    EXPECT_EQ(game.FindCurrentAct("Main")->win, actWin + increase);
    ASSERT_TRUE(play.Until("Main:returnFromBonus"));
    EXPECT_EQ(game.MainUtility->winMeter, before + increase);
}

TEST(InARowBonus, ABonusStageWithoutAHiddenStaticIsAnErrorThatNamesTheAttribute) {
    Play play(PackConfig("inarowbonus", "[maths.attributes]\nHS = \"\"\n"));
    play.Start("summary");
    EXPECT_THAT(ErrorWithin(play, 4000), HasSubstr("\"HiddenStatic\""));
}

TEST(InARowBonus, ATriggerOnOneLineOrABonusWithoutAWinEndsTheCommonWay) {
    for (const std::string_view gaffe : {"one-line", "no-bonus-win"}) {
        Play play(PackConfig("inarowbonus"));
        play.Start(gaffe);
        ASSERT_TRUE(play.Until("Main:returnFromBonus", 200000)) << gaffe;
        const std::vector<std::string> states = play.States();
        EXPECT_EQ(std::count(states.begin(), states.end(), "Bonus:MathSummary"), 0) << gaffe;
        EXPECT_EQ(std::count(states.begin(), states.end(), "Main:returnFromBonus"), 1) << gaffe;
    }
}

// A slam in a free spin goes through the spin state's own step, which slams the stage's spinner as well, and quickens the
// reveals for the rest of the spin.
TEST(InARowBonus, ASlamInAFreeSpinSlamsTheSpinnerAndQuickensTheReveals) {
    Play play(PackConfig("inarowbonus"));
    Game& game = play.game();
    play.Start("summary");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    for (const Ref<SpinRecord>& record : game.SpinnerState) record->slammed = false;
    play.Press();
    play.session.Step();
    play.session.Step();
    const InARowSpin& spin = game.BonusStates.spin->Ext<InARowSpin>();
    EXPECT_EQ(spin.revealDelay, 0.05);
    ASSERT_FALSE(game.SpinnerState.empty());
    for (const Ref<SpinRecord>& record : game.SpinnerState) EXPECT_TRUE(record->slammed) << record->reelIndex;
}

// With a trigger length of 1 the first cell of the spin is a trigger cell; revealed at the state's start, it does not hold
// the reveals after it, which go on until its reveal movie has ended.
TEST(InARowBonus, TheFirstCellOfASpinHoldsNoRevealsEvenWhenItCompletesARun) {
    Play play(PackConfig("inarowbonus", "[layout.GAME_FEATURE.INAROWBONUS_CONFIG]\nNUMBER_IN_A_ROW_TO_TRIGGER = \"1\"\n"));
    Game& game = play.game();
    play.Start("summary");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.session.Step();
    ASSERT_TRUE(IsTriggerCell(game, 5, 1));
    EXPECT_FALSE(game.BonusStates.spin->Ext<InARowSpin>().goToRevealState);
    const double start = game.Now();
    while (game.Now() - start < 0.3 && play.session.StateName() == "Bonus:spin") play.session.Step();
    EXPECT_EQ(game.Utility().SymbolAttr()[4][1].name, "M1");
}

// The multiplier and its step are numbers as the layout gives them: a half step shows and adds a half.
TEST(InARowBonus, AFractionalStepFliesUpAsGivenAndRaisesTheMultiplierByIt) {
    Play play(PackConfig("inarowbonus",
                         "[layout.GAME_FEATURE.INAROWBONUS_CONFIG]\nTRIGGER_MULTIPLIER = \"2\"\n"
                         "MULTIPLIER_PER_ADDITIONAL = \"0.5\"\n"));
    Game& game = play.game();
    play.Start("summary");
    ASSERT_TRUE(play.Until("Bonus:InARowReveal"));
    EXPECT_EQ(InARowOf(game).Multiplier, 2);
    play.session.Step();
    EXPECT_FALSE(play.Lines({"string \"FlyUpFont\" \"+0.5\""}).empty());
    ASSERT_TRUE(play.Until("Bonus:spin"));
    EXPECT_EQ(InARowOf(game).Multiplier, 2.5);
    play.trace.clear();
    play.session.Step();
    EXPECT_FALSE(play.Lines({"string \"MultiplierFont\" \"X2.5\""}).empty());
}

// The reveal state leaves after 2 seconds even when the fly-up would land later, and adds the step as it leaves; a spin
// without a run goes on to its awards half a second after the path has ended.
TEST(InARowBonus, TheRevealStateLeavesAfterTwoSecondsAndARunlessSpinWaitsHalfASecondAfterThePath) {
    {
        Play play(PackConfig("inarowbonus", "[layout.GAME_FEATURE.INAROWBONUS_CONFIG]\nFLYUP_DELAY = \"1.5\"\n"));
        Game& game = play.game();
        play.Start("summary");
        ASSERT_TRUE(play.Until("Bonus:InARowReveal"));
        const double start = game.Now();
        play.trace.clear();
        ASSERT_TRUE(play.Until("Bonus:spin"));
        EXPECT_NEAR(game.Now() - start, 2.0, 0.05);
        EXPECT_EQ(InARowOf(game).Multiplier, 2);
        EXPECT_EQ(play.Lines({"StopSound \"MultRise\""}).size(), 1u);
    }
    Play play(PackConfig("inarowbonus"));
    Game& game = play.game();
    play.Start("one-line");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    const InARowSpin& spin = game.BonusStates.spin->Ext<InARowSpin>();
    while (!spin.waitTimer) play.session.Step();
    const double ended = *spin.waitTimer;
    while (play.session.StateName() == "Bonus:spin") play.session.Step();
    EXPECT_NEAR(game.Now() - ended, 0.5, 0.05);
    EXPECT_TRUE(InARowOf(game).Bundles.empty());
}

}  // namespace
}  // namespace rw::test
