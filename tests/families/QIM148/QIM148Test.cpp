/*
 * Checks how the QIM148 configuration rebuilds the cells of ways awards and chooses or withholds
 * symbol movies, in the main game and in the free games. Each test sets a board, calls the spin,
 * animation or award-parsing member directly and compares the result. A test keeps one Game
 * throughout, so its later steps build on the stage, acts and board set before them.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "host/WaysAward.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The configuration's symbols.
constexpr int WD1 = 0, BO1 = 1, M1 = 2, M2 = 3, F5 = 6;

struct QIM148Test : testing::Test {
    // Must stay above game: members are initialised in declaration order, and the reference is
    // taken from play.
    Play play{PackConfig("family-QIM148")};
    Game& game = play.game();

    // Writes to whichever utility game.Utility() gives at that moment; the tests set the board
    // again after EnterBonus.
    void Show(const List<List<int>>& columns) { static_cast<Grid<int>&>(game.Utility().VisibleSymbols) = columns; }
    void EnterBonus() { game.Stage = game.BonusStage; }

    // The starting cell lies on the last reel, outside a span of three, so it would show in the
    // result if the cells were not rebuilt.
    static host::Award Ways(int type, int reels) {
        host::Award award{.type = type, .involved = {{.reel = 4, .segment = 2}}};
        award.Ext<host::WaysSpan>().reelCount = reels;
        return award;
    }
};

std::vector<std::pair<int, int>> Cells(const host::Award& award) {
    std::vector<std::pair<int, int>> cells;
    for (const host::Cell& cell : award.involved) cells.push_back({cell.reel, cell.segment});
    return cells;
}

TEST_F(QIM148Test, WaysAwardsAreRebuiltFromTheReelsAndAFreeGamesWildCountsItsReelWhole) {
    Show({{M1, F5, M2}, {F5, WD1, M1}, {M1, M2, F5}, {F5, F5, F5}, {F5, F5, F5}});
    List<host::Award> awards{Ways(M1, 3), {.type = BO1, .involved = {{.reel = 0, .segment = 0}}}};
    game.MainStates.spin->ModifyAwardList(awards);
    using testing::ElementsAre;
    using Cell = std::pair<int, int>;
    // Cells count from 0, awards from 1. On reel 1 both the wild at segment 1 and the M1 at
    // segment 2 count.
    EXPECT_THAT(Cells(awards[1]), ElementsAre(Cell{0, 0}, Cell{1, 1}, Cell{1, 2}, Cell{2, 0})) << "reel by reel from the top";
    EXPECT_THAT(Cells(awards[2]), ElementsAre(Cell{0, 0})) << "an award without a span keeps its cells";

    EnterBonus();
    Show({{M1, F5, M2}, {F5, WD1, M1}, {M1, M2, F5}, {F5, F5, F5}, {F5, F5, F5}});
    awards = {Ways(M1, 3)};
    game.MainStates.spin->ModifyAwardList(awards);
    // Same board, but the wild now brings in the F5 above it, Cell{1, 0}: five cells instead of
    // four.
    EXPECT_THAT(Cells(awards[1]), ElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{1, 1}, Cell{1, 2}, Cell{2, 0})) << "the wild will cover reel 2";
}

TEST_F(QIM148Test, TheBonusSymbolAnimatesWithItsOwnMovieAndACoveredCellDrawsNothing) {
    game.GameResults["Main"].acts.push_back({.nextStageKey = "Bonus"});
    Show({{BO1, F5, F5}, {F5, WD1, WD1}, {F5, F5, F5}, {F5, F5, F5}, {F5, F5, F5}});
    Animate& animate = *game.MainStates.animate;
    EXPECT_EQ(animate.GetMovieForPosition(1, 1), "BO1") << "an act into the free games: the symbol's own movie";
    EXPECT_EQ(animate.GetMovieForPosition(1, 2), "F5");
    EXPECT_EQ(game.MainUtility->parseAwards->GetWinSoundForSymbolType(BO1), "BO1");
    // Only the act changes here, not the board, so the different movie and sound below come from
    // the missing next stage.
    game.CurrentAct().nextStageKey.reset();
    EXPECT_EQ(animate.GetMovieForPosition(1, 1), "BO1WinCycle");
    EXPECT_EQ(game.MainUtility->parseAwards->GetWinSoundForSymbolType(BO1), "WD1") << "paying without a trigger";

    play.trace.clear();
    EXPECT_TRUE(animate.DrawSymbolMovieAtPosition(2, 2, "WD1")) << "the main game draws every cell";
    EnterBonus();
    game.GameResults["Bonus"].acts.push_back({});
    Show({{BO1, F5, F5}, {F5, WD1, WD1}, {F5, F5, F5}, {F5, F5, F5}, {F5, F5, F5}});
    // Positions count from 1 here: reel 2 holds F5, WD1, WD1, so this is a wild below the top
    // cell.
    EXPECT_FALSE(animate.DrawSymbolMovieAtPosition(2, 3, "WD1"));
    EXPECT_TRUE(animate.DrawSymbolMovieAtPosition(2, 1, "F5")) << "the top cell plays the reel's movie";
    EXPECT_EQ(play.Lines({"draw Bonus.movie \"WD1\""}).size(), 0u);
    Show({{BO1, F5, F5}, {WD1, WD1, WD1}, {F5, F5, F5}, {F5, F5, F5}, {F5, F5, F5}});
    EXPECT_TRUE(animate.DrawSymbolMovieAtPosition(2, 1, "WD1")) << "a wild in the top cell plays its reel's expansion";
}

}  // namespace
}  // namespace rw::test
