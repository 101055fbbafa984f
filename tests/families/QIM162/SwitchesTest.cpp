#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// family-QIM162-flash against the plain configuration: the ordinary cells of a win at the bet have no win-cycle movie, and so
// flash.
TEST(QIM162Switches, TheFlashConfigurationFlashesAWinAtOrBelowTheBet) {
    for (const bool switched : {false, true}) {
        Play play(PackConfig(switched ? "family-QIM162-flash" : "family-QIM162"), "TABLET/VRX");
        for (int frame = 0; frame < 5; ++frame) play.session.Step();
        ASSERT_TRUE(play.Enter("big-win", "Main:winCycle")) << switched;
        Game& game = play.game();
        // The act's win brought down to the bet, which no gaffe of the family pays.
        game.GameResults["Main"].acts[game.MainUtility->CurrentAct].win = game.Stage->GetBet();
        WinCycle& cycle = *game.MainStates.winCycle;
        int movies = 0, cells = 0;
        for (const host::Award& award : game.CurrentAct().awards)
            for (const host::Cell& cell : award.involved)
                ++cells, movies += cycle.GetMovieForPosition(cell.reel + 1, cell.segment + 1).has_value();
        ASSERT_GT(cells, 0) << switched;
        EXPECT_EQ(movies == 0, switched) << movies;
    }
}

}  // namespace
}  // namespace rw::test
