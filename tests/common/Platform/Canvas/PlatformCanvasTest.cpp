#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/StateTable.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

TEST(CanvasTest, TheCanvasLoadsNoPublisherAndGivesTheWinCycleAfterABonusAnExit) {
    TestHost testHost;
    testHost.platform = "CANVAS";
    const auto game = host::LoadGame(testHost.host, {.layers = {{"common"}}});
    EXPECT_TRUE(game->MetaGame);
    const List<std::string>& main = game->Platform->Overloads.at("Main");
    EXPECT_TRUE(main.Contains(std::string("MainStates/MainReturnFromBonusWinCycle")));
    EXPECT_EQ(main[1], "Dialog_MaxBet");
    const List<std::string>& bonus = game->Platform->Overloads.at("Bonus");
    EXPECT_EQ(bonus[bonus.size()], "BonusStates/BonusWinCycle");
}

// Without an exit of its own the win cycle after a bonus never ended on the canvas; now it leaves wherever idle would.
TEST(CanvasTest, TheWinCycleAfterABonusLeavesAsIdleDoes) {
    TestHost testHost;
    testHost.platform = "CANVAS";
    const auto game = host::LoadGame(testHost.host, {.layers = {{"common"}}});
    game->MainStates.Find("idle")->DeriveNextState = [](State& self, std::string_view name) {
        return self.game.SlotState->DeriveNextState(self, name == "returnFromBonusWinCycle" ? "spin" : name);
    };
    const Ref<State> next = game->MainStates.Find("returnFromBonusWinCycle")->DeriveNextState("returnFromBonusWinCycle");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Name, "spin");
}

}  // namespace
}  // namespace rw::test
