#include <algorithm>

#include "common/Library/State.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "common/StateTable.h"
#include "tests/common/Platform/Mobile/MobileFixture.h"

namespace rw::test {
namespace {

using testing::Contains;

using StateOverridesTest = MobileGameTest;

TEST_F(StateOverridesTest, ASpinPressOrTheAutomatedRunSlamsTheAnimation) {
    PlaceSpinButton();
    Animate& animate = game.MainStates.Find("animate")->As<Animate>();
    animate.DeriveNextState("animate");
    EXPECT_FALSE(animate.Slammed);
    Release(125, 125);
    animate.DeriveNextState("animate");
    EXPECT_TRUE(animate.Slammed);
    animate.Slammed = false;
    game.ShouldSlamEverything = true;
    animate.DeriveNextState("animate");
    EXPECT_TRUE(animate.Slammed);
}

TEST_F(StateOverridesTest, ThePaytableTakesTheLineWidgetsAwayWhileOpen) {
    State& paytable = *game.MainStates.Find("paytable");
    paytable.OnStateStart(game.MainStates.Find("idle").get());
    EXPECT_THAT(testHost.log.lines, Contains("EnableWidget LinesMenuOnBetButton 0"));
    paytable.OnStateEnd(game.MainStates.Find("idle").get());
    EXPECT_THAT(testHost.log.lines, Contains("EnableWidget LinesMenuOnBetButton 1"));
}

TEST_F(StateOverridesTest, ATournamentSpinSendsItsEndOfActMessageOnce) {
    for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({1, 2, 3});
    State& winCycle = *game.MainStates.Find("winCycle");
    game.sendEndOfActMsg = true;
    winCycle.OnStateEnd(game.MainStates.Find("idle").get());
    winCycle.OnStateEnd(game.MainStates.Find("idle").get());
    EXPECT_EQ(std::ranges::count(testHost.log.lines, "SendEndOfActPresentation"), 1);
    EXPECT_FALSE(game.sendEndOfActMsg);
}

}  // namespace
}  // namespace rw::test
