#include "common/Library/Stage.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

TEST_F(GameTest, TheStagesDrawThroughTheHost) {
    game.MainStage->DrawSprite("Bezel", 10, 20, 3, {}, nullptr, 1, 1);
    game.Slot->PlaySound("Spin");
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Main.DrawSprite Bezel 10 20 3", "Slot.PlaySound Spin"));
    EXPECT_EQ(game.Stage->GetName(), "Main");
}

TEST_F(GameTest, NumbersAndFadedMoviesGoThroughTheHostsOwnCalls) {
    testHost.main.movies.insert("Intro");
    game.MainStage->DrawNumber("Meter", 12.5, 1, 2, 3, Align::Right, {});
    EXPECT_TRUE(game.MainStage->DrawMovieAlpha("Intro", 0, 0, 4, 0.5, 1, 1));
    game.MainStage->StopMovie("Intro");
    EXPECT_TRUE(game.MainStage->MovieIsDone("Intro"));
    EXPECT_THAT(testHost.log.lines,
                testing::ElementsAre("Main.DrawString Meter \"12.5\" 1 2", "Main.DrawMovie Intro", "Main.StopMovie Intro"));
}

TEST(Games, TwoGamesInOneProcessKeepTheirOwnState) {
    TestHost first, second;
    const auto one = host::LoadGame(first.host, {.layers = {{"common"}}});
    const auto two = host::LoadGame(second.host, {.layers = {{"common"}}});
    first.now = 5;
    EXPECT_EQ(one->Now(), 5);
    EXPECT_EQ(two->Now(), 0);
    one->UI_ACTIVE = false;
    EXPECT_TRUE(two->UI_ACTIVE);
}

}  // namespace
}  // namespace rw::test
