/*
 * Checks when the mobile idle state gives way to another state. Each test sets up autoplay, a
 * swipe, a button release or a pay table request, then asks a state for its successor through the
 * fixture's helper. No frame loop runs, so the tests move the clock and clear input themselves.
 */
#include "common/Library/State.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/StateTable.h"
#include "tests/common/Platform/Mobile/MobileFixture.h"

namespace rw::test {
namespace {

using testing::Contains;

struct IdleExitTest : MobileGameTest {
    IdleExitTest() {
        PlaceSpinButton();
        game.Platform->Settings->reelArea = {0, 0, 500, 300};
    }
    // Answers the state's own name when it stays, and an empty string when it derives no next
    // state.
    std::string Exit(std::string_view state = "idle") {
        const Ref<State> next = game.MainStates.Find(state)->DeriveNextState(state);
        return next ? next->Name : "";
    }
    void Swipe(double length) { game.SWIPE_DATA = host::Swipe{.startX = 10, .startY = 10, .endX = 10, .endY = 10 + length}; }
};

TEST_F(IdleExitTest, AutoplaySpinsOnTheSecondFrameOrAtOnceWhenJustArmed) {
    Autoplay& autoplay = *game.Autoplay;
    autoplay.SpinsRemaining = 5;
    testHost.now = 10;
    EXPECT_EQ(Exit(), "idle");
    EXPECT_EQ(autoplay.TimeOfLastSpin, 10);
    // The first query stamped 10 as the time to count from: 0.4 later is too soon, 0.6 later spins
    // and uses up one of the five.
    testHost.now = 10.4;
    EXPECT_EQ(Exit(), "idle") << "not yet due";
    testHost.now = 10.6;
    EXPECT_NE(Exit(), "idle");
    EXPECT_EQ(autoplay.SpinsRemaining, 4);
    EXPECT_THAT(testHost.printed, Contains("Autoplay spins remaining: 4"));

    game.CurrentMainState = game.MainStates.Find("idle");
    autoplay.SpinsRemaining = autoplay.SpinLimit;
    EXPECT_NE(Exit(), "idle") << "just armed";
    EXPECT_EQ(autoplay.SpinsRemaining, autoplay.SpinLimit - 1);
}

TEST_F(IdleExitTest, ADownwardSwipeLongerThanTheDistanceSpins) {
    // The bound is strict: 80 is refused and 81 spins. Direction counts too, so -120 fails despite
    // its length.
    Swipe(80);
    EXPECT_EQ(Exit(), "idle");
    EXPECT_THAT(testHost.printed, Contains("...but swipe was too short to count"));
    EXPECT_FALSE(game.Platform->SWIPE_TO_SPIN);
    Swipe(-120);
    EXPECT_EQ(Exit(), "idle") << "upward";
    Swipe(81);
    EXPECT_NE(Exit(), "idle");
    EXPECT_TRUE(game.Platform->SWIPE_TO_SPIN);
}

TEST_F(IdleExitTest, ASpinPressWaitsForTheRollupAndTheWinCycleAfterABonusTakesIt) {
    game.RollupPlayer->IsRollingUp = [](RollupPlayer&) { return true; };
    Release(125, 125);
    EXPECT_EQ(Exit(), "idle");
    game.RollupPlayer->IsRollingUp = [](RollupPlayer&) { return false; };
    // The earlier release stays set on the test host until cleared, and would count as a press
    // here.
    testHost.buttonsReleased.clear();
    EXPECT_EQ(Exit("returnFromBonusWinCycle"), "returnFromBonusWinCycle") << "nothing pressed";
    Release(125, 125);
    EXPECT_NE(Exit("returnFromBonusWinCycle"), "returnFromBonusWinCycle");
}

TEST_F(IdleExitTest, APaytableRequestOpensItsFirstPage) {
    game.LYT.Set("LAYERS.Paytable", 40);
    // Starts away from page 1 so that the reset shows.
    game.PAYTABLE_INDEX = 3;
    game.PENDING_PAYTABLE_STATE_REQUEST = true;
    EXPECT_EQ(Exit(), "paytable");
    EXPECT_EQ(game.PAYTABLE_INDEX, 1);
    EXPECT_FALSE(game.PENDING_PAYTABLE_STATE_REQUEST);
}

}  // namespace
}  // namespace rw::test
