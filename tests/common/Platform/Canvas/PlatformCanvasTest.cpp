#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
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

struct Finished {
    std::vector<bool> userInitiated;
    std::string answer = "winCycle";
};
std::string NoteFinish(FinishAct& self, bool userInitiated) {
    Finished& finished = self.game.Ext<Finished>();
    finished.userInitiated.push_back(userInitiated);
    return finished.answer;
}

// The canvas win cycle stays until a press or autoplay; autoplay finishes the act as the player would, and a new bet it
// starts in the main stage costs one of its spins.
TEST(CanvasTest, AutoplayFinishesTheWinCycleAsThePlayerWouldAndCountsItsNewBet) {
    TestHost testHost;
    testHost.platform = "CANVAS";
    const auto owned = host::LoadGame(testHost.host, {.layers = {{"common"}}});
    Game& game = *owned;
    game.MainUtility->finishAct->exec = NoteFinish;
    State& winCycle = *game.MainStates.Find("winCycle");
    Finished& finished = game.Ext<Finished>();
    winCycle.DeriveNextState("winCycle");
    EXPECT_TRUE(finished.userInitiated.empty()) << "with no press and no autoplay the win cycle stays";
    game.Autoplay->SpinsRemaining = 2;
    winCycle.DeriveNextState("winCycle");
    EXPECT_EQ(finished.userInitiated, std::vector<bool>{true});
    EXPECT_EQ(game.Autoplay->SpinsRemaining, 2);
    finished.answer = "wait";
    winCycle.DeriveNextState("winCycle");
    EXPECT_EQ(game.Autoplay->SpinsRemaining, 1);
}

struct Seen {
    bool rolling = false;
    int levelUps = 0, ends = 0;
};

// The win cycle asks for a level-up only once the roll-up has ended, tells the meta-game only when it leaves, and a new bet
// it starts plays "ReBet".
TEST(CanvasTest, TheWinCycleAsksForALevelUpAfterTheRollUpAndReportsOnlyALeaving) {
    TestHost testHost;
    testHost.platform = "CANVAS";
    const auto owned = host::LoadGame(testHost.host, {.layers = {{"common"}}});
    Game& game = *owned;
    game.MainUtility->finishAct->exec = NoteFinish;
    game.RollupPlayer->IsRollingUp = [](RollupPlayer& self) { return self.game.Ext<Seen>().rolling; };
    game.MetaGame->WinCycleEnd = [](MetaGame& self) { ++self.game.Ext<Seen>().ends; };
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.HandleLevelUp = [](WinCycle& self, std::string_view next) {
        ++self.game.Ext<Seen>().levelUps;
        return std::string(next);
    };
    Seen& seen = game.Ext<Seen>();
    seen.rolling = true;
    winCycle.DeriveNextState("winCycle");
    EXPECT_EQ(seen.levelUps, 0) << "no level-up while the roll-up counts";
    seen.rolling = false;
    winCycle.DeriveNextState("invalid");
    EXPECT_EQ(std::tuple(seen.levelUps, seen.ends), std::tuple(1, 0)) << "staying is no leaving";
    EXPECT_TRUE(testHost.log.Starting("Slot.PlaySound ReBet").empty());
    game.Autoplay->SpinsRemaining = 2;
    game.Ext<Finished>().answer = "wait";
    winCycle.DeriveNextState("winCycle");
    EXPECT_EQ(seen.ends, 1);
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound"), testing::ElementsAre("Slot.PlaySound ReBet"));
}

}  // namespace
}  // namespace rw::test
