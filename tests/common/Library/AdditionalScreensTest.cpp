/*
 * Checks that code may draw on an extra screen without asking whether the machine has it: a
 * missing one is still a Surface, which draws and logs nothing, while one registered with the host
 * receives the calls.
 */
#include "common/Library/Stage.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

TEST_F(GameTest, MissingExtraScreensDrawNothingAndHaveEveryMovieDone) {
    for (Surface* screen : {game.Top.get(), game.DigitalTopper.get(), game.Kelpad.get()}) {
        ASSERT_TRUE(screen);
        screen->DrawMovie("TopAttract", 0, 0, 1, 1, 1, {}, nullptr);
        screen->DrawSprite("TopBezel", 0, 0, 1, {}, nullptr, 1, 1);
        EXPECT_FALSE(screen->PlaySound("TopWin"));
        // Done is the answer even for a movie that does not exist, so code that waits for its end
        // is not held up.
        EXPECT_TRUE(screen->MovieIsDone("TopAttract"));
        EXPECT_TRUE(screen->AnimationIsDone("TopAttract"));
        EXPECT_FALSE(screen->MovieExists("TopAttract"));
        EXPECT_EQ(screen->GetSoundDuration("TopWin"), 0);
    }
    // This one is null instead, so it must be tested before use.
    EXPECT_FALSE(game.DigitalGlass);
    EXPECT_TRUE(testHost.log.lines.empty());
}

TEST(ExtraScreens, AScreenThatTheMachineHasIsTheHosts) {
    TestHost testHost;
    TestScreen top{"Top", testHost.log};
    top.movies.insert("TopAttract");
    testHost.host.screens["Top"] = &top;
    const auto game = host::LoadGame(testHost.host, {.layers = {{"common"}}});
    testHost.log.clear();

    game->Top->DrawMovie("TopAttract", 0, 0, 1, 1, 1, {}, nullptr);
    EXPECT_FALSE(game->Top->MovieIsDone("TopAttract"));
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Top.DrawMovie TopAttract"));
}

}  // namespace
}  // namespace rw::test
