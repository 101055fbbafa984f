#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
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

}  // namespace
}  // namespace rw::test
