/*
 * Follows a bet from its placing to the spin: new bet picks the next state, wait holds until an
 * answer, an error, a refusal or its time limit decides, and low credits offers to buy or to play
 * on. The tests set the game's flags as the server's side would, run a frame and compare the name
 * of the state it leads to. Two things are watched throughout: credits taken for a bet that is
 * lost must come back, and flags that were acted on must be cleared so that they do not act again.
 * The first idle, which starts the game, closes the file.
 */
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/MainStates/Wait.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform.h"
#include "core/Text.h"
#include "tests/common/MainStates/MainRoad.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

using Shown = std::pair<std::string, bool>;

// Enters wait as a new bet would leave it: a result with one act in place, the answer outstanding
// and the spin button held.
struct WaitTest : MainRoadTest {
    WaitTest() {
        Result({ActOf(0, {})});
        game.WAIT_FOR_SERVER_RESPONSE = game.SPIN_BUTTON_WAIT = true;
        Enter("wait");
    }
    // The frame at this time, and whether it drew the message.
    Shown FrameAt(double time) {
        testHost.now = time;
        // The log is emptied before the frame, so the second value speaks of this frame alone.
        testHost.log.clear();
        const std::string next = Frame();
        return {next, !testHost.log.Starting("Main.DrawString Message").empty()};
    }
};

TEST_F(WaitTest, AServerErrorBlinksAndGivesUpAfterItsTime) {
    EXPECT_EQ(FrameAt(0), Shown("wait", false));
    game.WAIT_FOR_SERVER_RESPONSE = false;
    game.SERVER_ERROR_MESSAGE = "Connection lost";
    EXPECT_EQ(FrameAt(5.5), Shown("wait", true));
    EXPECT_EQ(FrameAt(6.5), Shown("wait", false)) << "every third second is dark";
    EXPECT_EQ(FrameAt(7.5), Shown("wait", true));
    EXPECT_EQ(FrameAt(9.5), Shown("wait", false));
    EXPECT_TRUE(game.SPIN_BUTTON_WAIT);
    EXPECT_EQ(FrameAt(10.5).first, "idle");
    EXPECT_FALSE(game.SERVER_ERROR_MESSAGE);
    EXPECT_FALSE(game.SPIN_BUTTON_WAIT) << "the spin button waits no longer";
}

TEST_F(WaitTest, TheReleaseModeErrorReturnsToIdleAtOnceWithoutAWord) {
    FrameAt(0);
    game.WAIT_FOR_SERVER_RESPONSE = false;
    // This one text is treated apart from other errors: no message is drawn and no time is waited.
    game.SERVER_ERROR_MESSAGE = "RELEASE MODE ERROR. IGNORE";
    EXPECT_EQ(FrameAt(0.1), Shown("idle", false));
    EXPECT_FALSE(game.SERVER_ERROR_MESSAGE);
}

TEST_F(WaitTest, WithoutAnAnswerItGivesUpAndOnceTheAnswerCameItWaitsWithoutLimit) {
    EXPECT_EQ(FrameAt(9.9), Shown("wait", false)) << "the countdown shows only after 1000 seconds";
    // Once the answer has been received the limit no longer applies, so 500 seconds are no reason
    // to leave. Taking the flag away again at the same time ends the wait at once.
    game.SPIN_RESPONSE_RECEIVED = true;
    EXPECT_EQ(FrameAt(500).first, "wait");
    game.SPIN_RESPONSE_RECEIVED = false;
    EXPECT_EQ(FrameAt(500).first, "idle");
    EXPECT_FALSE(game.SPIN_BUTTON_WAIT);
}

TEST_F(WaitTest, ALongWaitShowsItsCountdownOnlyAfterAThousandSeconds) {
    // A limit above 1000 seconds is needed to see the countdown at all. At 1500.5 there are 499.5
    // seconds left, shown as 499.
    game.MainStates.wait->MaxWaitTime = 2000;
    game.SPIN_RESPONSE_RECEIVED = false;
    EXPECT_EQ(FrameAt(0), Shown("wait", false));
    EXPECT_EQ(FrameAt(999), Shown("wait", false));
    EXPECT_EQ(FrameAt(1500.5), Shown("wait", true));
    EXPECT_THAT(testHost.log.Starting("Main.DrawString Message"), ElementsAre(testing::HasSubstr("\"Waiting for server ...    499\"")));
}

TEST_F(WaitTest, ALostRequestShowsTheHostsCreditsAgainWhicheverWayTheWaitGivesUp) {
    // Puts the game in the place of a bet that took 100 from the meter, runs one frame and returns
    // the state and the credits as one text. Without an error the game goes on waiting for the
    // server.
    const auto lost = [this](std::optional<std::string> error, double time) {
        game.MainUtility->credits = testHost.credits - 100;  // as new bet left them
        // Marks the bet as taken from the meter; giving up returns the credits just where this is
        // set.
        game.MainUtility->Ext<BetOnMeter>().taken = true;
        game.WAIT_FOR_SERVER_RESPONSE = !error;
        game.SERVER_ERROR_MESSAGE = error;
        const std::string next = FrameAt(time).first;
        return Cat(next, " ", game.MainUtility->credits.ToText());
    };
    FrameAt(0);
    EXPECT_EQ(lost(std::nullopt, 1), "wait 99900") << "still waiting: the bet stays taken";
    EXPECT_EQ(lost("SERVER_RECONNECTED", 1.1), "idle 100000");
    Enter("wait");
    EXPECT_EQ(lost("Connection lost", 10.5), "idle 100000");
    Enter("wait");
    EXPECT_EQ(lost(std::nullopt, 500), "idle 100000") << "no answer in time";
    Enter("wait");
    // The refusal decides although the flag still says to wait, and it gives the credits back like
    // the other ways out.
    host::NotEnoughCash(game);
    EXPECT_EQ(lost(std::nullopt, 501), "lowCredits 100000") << "a refused bet";
    // A new bet that took nothing from the meter (a layer's own) has nothing to give back.
    Enter("wait");
    // The mark is not set this time, and the give-back before has used it up. The meter therefore
    // keeps its 500 instead of jumping to the host's 100000.
    game.MainUtility->credits = 500;
    game.WAIT_FOR_SERVER_RESPONSE = false;
    game.SERVER_ERROR_MESSAGE = "SERVER_RECONNECTED";
    EXPECT_EQ(FrameAt(501).first, "idle");
    EXPECT_EQ(game.MainUtility->credits, 500);
}

TEST_F(WaitTest, ARefusedBetGoesToLowCreditsAndDropsTheError) {
    FrameAt(0);
    // The refusal and a late error arrive together. The refusal chooses the state, and the error
    // is dropped so that it cannot show up in a later wait.
    host::NotEnoughCash(game);
    game.SERVER_ERROR_MESSAGE = "late";
    EXPECT_EQ(FrameAt(1).first, "lowCredits");
    EXPECT_FALSE(game.NOT_ENOUGH_CASH);
    EXPECT_FALSE(game.SERVER_ERROR_MESSAGE);
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound"), ElementsAre("Slot.PlaySound lowCredits"));
}

TEST_F(WaitTest, TheAnswerInPlaceStartsTheSpinAndUsesUpTheReplayCredits) {
    FrameAt(0);
    // A value left from an earlier round, to show that the spin starts at act 1 again.
    game.MainUtility->CurrentAct = 3;
    game.WAIT_FOR_SERVER_RESPONSE = false;
    game.REPLAY_START_CREDITS = 5000;
    EXPECT_EQ(FrameAt(1).first, "spin");
    EXPECT_EQ(game.MainUtility->CurrentAct, 1);
    // The replay's credits replace the meter first and the bet of 100 then comes off them, which
    // gives 4900.
    EXPECT_EQ(game.MainUtility->credits, 5000 - 100);
    EXPECT_FALSE(game.REPLAY_START_CREDITS);
    EXPECT_FALSE(game.SPIN_BUTTON_WAIT);
}

TEST_F(WaitTest, AnAnswerWhoseStopLiesOutsideItsStripIsRefusedNamingTheActAndReel) {
    // The host's strips have 20 stops, counted from 0.
    FrameAt(0);
    game.WAIT_FOR_SERVER_RESPONSE = false;
    // Tries one below the first stop, one past the last and one far outside. The faulty act is the
    // second, so checking just the first act would miss it.
    for (const int stop : {-1, 20, 99}) {
        Act wrong = ActOf(0, {});
        wrong.stops[4] = stop;
        Result({ActOf(0, {}), wrong});
        // Each refusal throws out of the frame and leaves the game in wait, so the next answer can
        // be tried without entering it again.
        EXPECT_THAT([&] { FrameAt(1); }, testing::ThrowsMessage<Error>(
                                             testing::HasSubstr(Cat("act 2 has the stop ", stop, " on reel 4, outside its strip of 20"))));
    }
    Act last = ActOf(0, {});
    // Stop 19 is the last of the 20, so it must be accepted.
    last.stops[4] = 19;
    Result({last});
    EXPECT_EQ(FrameAt(2).first, "spin");
}

TEST_F(WaitTest, AnAnswerThatWinsLessThanNothingIsRefusedNamingTheAct) {
    FrameAt(0);
    game.WAIT_FOR_SERVER_RESPONSE = false;
    // The first act is in order, so the message has to find the second by its number.
    Result({ActOf(0, {}), ActOf(-5000, {})});
    EXPECT_THAT([&] { FrameAt(1); }, testing::ThrowsMessage<Error>(testing::HasSubstr("act 2 wins -5000, less than nothing")));
}

TEST_F(MainRoadTest, NewBetChoosesBetweenIdleLowCreditsWaitAndSpin) {
    StageUtility& main = *game.MainUtility;
    // Less than the bet of 100, so the game is not asked at all and the log holds no DoGame.
    testHost.credits = 50;
    EXPECT_EQ((*main.newBet)(), "idle") << "the development platform sends no bet above the credits";
    EXPECT_TRUE(testHost.log.Starting("DoGame").empty());

    testHost.credits = 1000;
    Result({ActOf(0, {})});
    // This host refuses within the call itself. New bet must then look at the flag and go straight
    // to low credits, without passing through wait.
    game.MainStage->DoGame = [](GameStage& self) {
        host::NotEnoughCash(self.game);
        return true;
    };
    EXPECT_EQ((*main.newBet)(), "lowCredits");
    EXPECT_FALSE(game.NOT_ENOUGH_CASH);
    // The credits are synchronised before the sound is played, and nothing else whose name begins
    // with S is logged.
    EXPECT_THAT(testHost.log.Starting("S"), ElementsAre("SyncCredits", "Slot.PlaySound lowCredits"));
    EXPECT_EQ(main.newBet->PrevGameResults->stops, ActOf(0, {}).stops) << "the previous result's last act is kept";

    game.MainStage->DoGame = [](GameStage& self) {
        self.game.WAIT_FOR_SERVER_RESPONSE = true;
        return true;
    };
    EXPECT_EQ((*main.newBet)(), "wait");
    EXPECT_TRUE(game.SPIN_BUTTON_WAIT);
    EXPECT_THAT(testHost.printed, testing::IsSupersetOf({"Main New Bet!", "Waiting for server..."}));
    // 1000 less one bet of 100: the refused bet before took nothing that was not given back.
    EXPECT_EQ(main.credits, 900);
}

// The replay is answered within the call, so wait is skipped, and finishing the act has to use up
// the start credits itself.
TEST_F(MainRoadTest, AReplayAnsweredAtOnceUsesItsCreditsOnce) {
    Result({ActOf(0, {})});
    game.REPLAY_START_CREDITS = 7000;
    game.PRESSED_BUTTON = "REPLAY";
    EXPECT_EQ((*game.MainUtility->finishAct)(false), "spin");
    EXPECT_THAT(testHost.log.Starting("DoReplay"), ElementsAre("DoReplayProcess 0"));
    EXPECT_EQ(game.MainUtility->credits, 7000 - 100);
    EXPECT_FALSE(game.REPLAY_START_CREDITS) << "a later spin does not start from them again";
}

// Places the two buttons well apart, buy from x 100 to 150 and play from 300 to 350, so that a tap
// can hit just one.
struct LowCreditsTest : MainRoadTest {
    LowCreditsTest() {
        game.LYT.Set("LAYERS.LowCreditsPopup", 110);
        PlatformSettings& settings = *game.Platform->Settings;
        settings.buyButton = {.x = 100, .y = 100, .width = 50, .height = 20};
        settings.playButton = {.x = 300, .y = 100, .width = 50, .height = 20};
        // The test host forgets a release once it is read; a real one keeps it for the frame, in which both buttons are asked.
        game.ButtonPressed = [](Game& game, const Area* button) {
            const Point mouse = game.Input->GetMouseCoords();
            // A tap must lie strictly inside the area; one on the edge does not count. Nothing
            // here resets the tap, so both buttons can ask in the same frame.
            return button && game.Ext<Tap>().now && mouse.x > button->x && mouse.x < button->x + button->width && mouse.y > button->y &&
                   mouse.y < button->y + button->height;
        };
        Enter("lowCredits");
    }
    struct Tap {
        bool now = false;
    };
};

TEST_F(LowCreditsTest, HoldingPlayPlaysTheLoopEveryFrameAndPlayChoosesTheBetThatFits) {
    testHost.buttonsHeld.insert(MOUSE_LEFT);
    // The button's corner is enough for holding. No tap is set, so the state stays and plays the
    // loop again in the second frame.
    testHost.mouse = {300, 100};
    for (int frame = 1; frame <= 2; ++frame) EXPECT_EQ(Frame(), "lowCredits");
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound"), ElementsAre("Slot.PlaySound lowCreditsLoop", "Slot.PlaySound lowCreditsLoop"));
    EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite common_PlayButtonDown"), testing::SizeIs(2));
    EXPECT_FALSE(game.UI_ACTIVE);

    testHost.buttonsHeld.clear();
    // Now inside the button and released, which counts as the tap and leaves for idle.
    testHost.mouse = {320, 110};
    game.Ext<Tap>().now = true;
    EXPECT_EQ(Frame(), "idle");
    EXPECT_TRUE(game.UI_ACTIVE);
    EXPECT_THAT(testHost.log.Starting("LogAnalytics"), ElementsAre("LogAnalyticsEvent play_clicked"));
}

TEST_F(LowCreditsTest, BuyOpensTheCoinStore) {
    testHost.mouse = {120, 110};
    game.Ext<Tap>().now = true;
    EXPECT_EQ(Frame(), "idle");
    // Checks that these three lines are present, not their order.
    EXPECT_THAT(testHost.log.lines, testing::IsSupersetOf({"SetBusyState 0", "LogAnalyticsEvent buy_clicked", "OpenCoinStore"}));
    EXPECT_TRUE(game.UI_ACTIVE);
    // The layout places the texts; each is centred vertically at its place.
    for (const char* font : {"common_LowCreditsText", "common_LowCreditsBuyText", "common_LowCreditsPlayText"})
        EXPECT_EQ(testHost.slot.alignments[font], host::Align::VCenter) << font;
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// Counts through game.Ext because the event handler captures nothing.
struct GameStarts {
    int count = 0;
};

TEST_F(MainRoadTest, OnlyTheFirstIdleOfTheGameStartsIt) {
    game.Event->Register("GameStart", [](Game& game, const EventArgs&) { ++game.Ext<GameStarts>().count; });
    // Printing instead of enabling makes the call visible in the printed lines, which are cleared
    // next so that earlier ones do not count.
    game.Platform->Input->Enable = [](PlatformInput& self, bool on) { self.game.Print("Enable {}", on); };
    testHost.printed.clear();
    Enter("idle");
    Frame();
    EXPECT_THAT(testHost.printed, testing::Contains("Enable true")) << "every idle takes the player's input again";
    EXPECT_EQ(game.Ext<GameStarts>().count, 1);
    EXPECT_FALSE(game.SpinComplete);
    // Another state has to come between, so that idle is entered a second time. The count must
    // then stay at 1.
    Enter("wait");
    Frame();
    Enter("idle");
    Frame();
    EXPECT_EQ(game.Ext<GameStarts>().count, 1);
    EXPECT_TRUE(game.SpinComplete) << "a later idle tells an automated run that the spin is complete";
}

}  // namespace
}  // namespace rw::test
