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
