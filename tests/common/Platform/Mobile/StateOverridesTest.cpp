#include <algorithm>

#include "common/Library/State.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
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

// A layer's own celebration of the main win cycle on phones.
void OwnCelebration(WinCycle&) {}
void CelebrateOwnWay(Game& game) {
    game.MainStates.winCycle->DoCelebration = OwnCelebration;
}
const Module ownCelebration{"tests/celebration", "Platform/Mobile/MainStates/MainWinCycle", CelebrateOwnWay};

// The free spins celebrate as the main win cycle does once every layer has shaped it, not with the phone's first body.
TEST(MobileBonusWinCycleTest, TakesTheMainCelebrationAsTheLayersLeftIt) {
    PhoneHost phone;
    const auto game = host::LoadGame(phone.testHost.host, {.layers = {{"common"}, {"tests/celebration"}}, .hasBonus = true});
    EXPECT_TRUE(game->MainStates.winCycle->DoCelebration.Is(OwnCelebration));
    EXPECT_TRUE(game->BonusStates.winCycle->DoCelebration.Is(OwnCelebration));
}

// A family whose return win cycle leads elsewhere once it is left alone.
Ref<State> OnToIdle(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    return previous(self, name == self.Name ? "idle" : name);
}
void LeadOnToIdle(Game& game) {
    game.MainStates.returnFromBonusWinCycle->DeriveNextState.Wrap(OnToIdle);
}
const Module onToIdle{"tests/returnexit", "MainStates/MainReturnFromBonusWinCycle", LeadOnToIdle};

// The phone's exit of the win cycle after a bonus ends in the state's earlier exit, which a family has shaped.
TEST(MobileReturnWinCycleTest, EndsInTheExitTheLayersBelowGaveIt) {
    PhoneHost phone;
    const auto game = host::LoadGame(phone.testHost.host, {.layers = {{"common"}, {"tests/returnexit"}}});
    State& state = *game->MainStates.returnFromBonusWinCycle;
    const Ref<State> next = state.DeriveNextState(state.Name);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Name, "idle");
}

}  // namespace
}  // namespace rw::test
