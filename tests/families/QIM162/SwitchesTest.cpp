#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/SuperStacks.h"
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

// family-QIM162-stacks: under the stacks pack, a window full of M1 is a super stack across the six reels, and the animation
// starts with the stack's sound in place of the symbol's.
TEST(QIM162Switches, TheStacksConfigurationSoundsAWinningSuperStackAsItsStack) {
    Play play(PackConfig("family-QIM162-stacks"));
    ASSERT_TRUE(play.Enter("super-stack", "Main:animate"));
    const List<SuperStack>& stacks = *play.game().MainUtility->stackMovies;
    ASSERT_EQ(stacks.size(), 1);
    EXPECT_EQ(stacks[1].symbolName, "M1");
    EXPECT_THAT(play.Lines({"Main.PlaySound \"M1SuperStack\""}), testing::SizeIs(1));
    EXPECT_THAT(play.Lines({"Main.PlaySound \"M1\""}), testing::IsEmpty());
}

}  // namespace
}  // namespace rw::test
