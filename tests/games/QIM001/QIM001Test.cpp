#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The layout names a return movie for the scatter, which the return from the free spins no longer plays: it takes the win
// cycle's movie for every cell, and draws it as the family's win cycle does.
TEST(QIM001ReturnWinCycle, EveryCellTakesTheWinCyclesMovieTheScattersToo) {
    Play play(PackConfig("game-QIM001"));
    Game& game = play.game();
    WinCycle& winCycle = *game.MainStates.winCycle;
    WinCycle& returnWinCycle = *game.MainStates.returnFromBonusWinCycle;
    Grid<int>& visible = game.MainUtility->VisibleSymbols;
    visible[1][1] = game.Stage->GetBonusSymbol();
    visible[2][1] = 1;
    for (const int reel : {1, 2}) {
        const std::optional<std::string> movie = returnWinCycle.GetMovieForPosition(reel, 1);
        EXPECT_EQ(movie, winCycle.GetMovieForPosition(reel, 1)) << reel;
        EXPECT_NE(movie, "B1FreeGamesWin") << reel;
    }
    EXPECT_EQ(returnWinCycle.GetMovieForPosition(1, 1), "B1Loop");
    EXPECT_EQ(returnWinCycle.DrawSymbolMovieAtPosition.Get(), winCycle.DrawSymbolMovieAtPosition.Get());
}

}  // namespace
}  // namespace rw::test
