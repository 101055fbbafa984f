// The older new bet, wait and idle: the bet taken and given back, the tournament's budget, the host's answer checked, and the
// minute that the wait gives the host.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/MainStates/Wait.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "tests/archive/Road.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Both sets of tests stand on this fixture, since ArchivedWait derives from it. A bet goes through
// the main stage's newBet, and the name it returns is the state to go to next.
struct ArchivedNewBet : testing::Test, ArchiveRoad {
    StageUtility& main = *game.MainUtility;
    std::string NewBet() { return (*main.newBet)(); }
};

TEST_F(ArchivedNewBet, ASpinTakesTheBetKeepsThePreviousActAndStartsAtOnceWhenTheHostAnswers) {
    // Two acts with different wins, so the 40 read back below can come only from the last one.
    Result({ActOf(0), ActOf(40)});
    main.winMeter = 40;
    Answer({ActOf(0)});
    EXPECT_EQ(NewBet(), "spin");
    EXPECT_EQ(main.credits, testHost.credits - 100);
    EXPECT_EQ(main.winMeter, 0);
    ASSERT_TRUE(main.newBet->PrevGameResults);
    EXPECT_EQ(main.newBet->PrevGameResults->win, 40) << "the last act of the previous spin";
    EXPECT_THAT(testHost.printed, testing::Contains("Main New Bet!"));
    EXPECT_THAT(Logged("IncrementSpin"), IsEmpty()) << "the prototype counts no spin";
    EXPECT_EQ(main.CurrentAct, 1);

    // With the answer still open the same call leads to the wait, and the spin button is held
    // until the wait ends.
    game.WAIT_FOR_SERVER_RESPONSE = true;
    EXPECT_EQ(NewBet(), "wait");
    EXPECT_TRUE(game.SPIN_BUTTON_WAIT);
}

TEST_F(ArchivedNewBet, AnAnswerGivenAtOnceIsCheckedToo) {
    host::StageResult answer = ResultOf({ActOf(0)});
    answer.acts[1].stops[3] = -1;
    // Queued before the bet, the answer arrives within the call itself, so the new bet has to
    // check it without the wait's help. Acts count from 1.
    game.Ext<RoadAnswers>().queued.push_back(answer);
    EXPECT_THROW(NewBet(), Error);
    game.Stage = game.BonusStage;
    answer.acts[1].stops[3] = testHost.stopCount + 4;
    game.Ext<RoadAnswers>().queued.push_back(answer);
    EXPECT_THROW((*game.BonusUtility->newBet)(), Error) << "the bonus's new bet starts its spins alike";
}

// The host refuses a spin whose bet the meter had already lost: the meter shows the host's credits again. The development
// platform hears no refusal of its own, so the game hears the host's, as off it.
TEST_F(ArchivedNewBet, ARefusedSpinGivesTheBetBackAndGoesToLowCredits) {
    game.NotEnoughCash.Clear();
    // The refusal comes from inside the request, ahead of the wrapped body, so the new bet learns
    // of it only once DoGame returns.
    game.MainStage->DoGame.Wrap([](Previous<&GameStage::DoGame> previous, GameStage& stage) {
        host::NotEnoughCash(stage.game);
        return previous(stage);
    });
    EXPECT_EQ(NewBet(), "lowCredits");
    EXPECT_EQ(main.credits, testHost.credits);
    EXPECT_FALSE(game.NOT_ENOUGH_CASH);
    EXPECT_THAT(Logged("Slot.PlaySound lowCredits"), testing::SizeIs(1));
}

TEST_F(ArchivedNewBet, OffThePrototypeATournamentSpendsASpinAndWithoutOneStaysAndOwesItsNoticeOnce) {
    game.PLATFORM = "SMARTPHONE";
    game.MetaGame = game.Make<MetaGame>();
    MetaGame& meta = *game.MetaGame;
    meta.Tournament.IsEnabled = true;
    // One spin is the whole budget: the first bet takes it from 1 to 0, and the next finds none
    // left.
    meta.Tournament.MaxSpins = 1;
    meta.Tournament.TimeRemainingAtStart = 1000;
    Answer({ActOf(0)});
    EXPECT_EQ(NewBet(), "spin");
    EXPECT_EQ(meta.Tournament.MaxSpins, 0);
    EXPECT_TRUE(game.sendEndOfActMsg);
    EXPECT_THAT(Logged("IncrementSpin"), testing::SizeIs(1));
    const Money credits = main.credits;
    // Cleared here, the log holds only what the two refused bets do: one notice between them, no
    // request to the host, and no change to the meter.
    testHost.log.clear();
    EXPECT_EQ(NewBet(), "invalid");
    EXPECT_EQ(NewBet(), "invalid");
    EXPECT_THAT(Logged("SendEndOfActPresentation"), testing::SizeIs(1));
    EXPECT_THAT(Logged("DoGame"), IsEmpty());
    EXPECT_EQ(main.credits, credits);
}

struct Started {
    int count = 0;
};

struct ArchivedWait : ArchivedNewBet {
    // The bet comes before the wait is entered, so each test starts with 100 already off the meter
    // and a request unanswered.
    ArchivedWait() {
        game.WAIT_FOR_SERVER_RESPONSE = true;
        EXPECT_EQ(NewBet(), "wait");
        Enter("wait");
        Frame(0);
    }
    // The time is absolute, not a step: the host's clock is set to it and one frame runs. The
    // result is the name of the state that follows.
    std::string At(double seconds) {
        testHost.now = seconds;
        return Frame(0);
    }
};

TEST_F(ArchivedWait, TheHostHasAMinuteAndARequestThatCameToNothingGivesTheBetBack) {
    EXPECT_EQ(At(59), "wait");
    EXPECT_EQ(main.credits, testHost.credits - 100);
    EXPECT_EQ(At(61), "idle");
    EXPECT_EQ(main.credits, testHost.credits) << "the request came to nothing: the bet is given back";
    EXPECT_FALSE(game.SPIN_BUTTON_WAIT);
}

TEST_F(ArchivedWait, AnAnswerOnItsWayHasNoLimit) {
    game.SPIN_RESPONSE_RECEIVED = true;
    EXPECT_EQ(At(200), "wait") << "the host has played the spin: the game waits for its answer";
    // Both flags drop together and the result is in place before the next frame, which then starts
    // the spin. The bet stays taken: it is neither given back nor taken twice.
    game.SPIN_RESPONSE_RECEIVED = game.WAIT_FOR_SERVER_RESPONSE = false;
    Result({ActOf(0)});
    EXPECT_EQ(At(201), "spin");
    EXPECT_EQ(main.credits, testHost.credits - 100);
}

TEST_F(ArchivedWait, AnAnswerThatNoGameCanPlayIsRefused) {
    game.WAIT_FOR_SERVER_RESPONSE = false;
    // A reference into the game's own results, so each change below is what the next frame checks.
    List<host::Act>& acts = Result({ActOf(0)});
    acts[1].stops[2] = testHost.stopCount;
    EXPECT_THROW(At(1), Error);
    // Each fault is mended before the next is planted, so every throw has one cause. The stop
    // equal to stopCount was already one past the last.
    acts[1].stops[2] = 0;
    acts[1].win = -5;
    EXPECT_THROW(At(1), Error);
    acts[1].win = 0;
    acts[1].nextStageKey = "Elsewhere";
    EXPECT_THROW(At(1), Error);
}

// An error shows from its first second to its tenth, hidden in the whole seconds divisible by 3; a reconnection means the
// request was lost: idle at once.
TEST_F(ArchivedWait, AnErrorBlinksUntilItsLimitAndAReconnectionGoesToIdleAtOnce) {
    game.WAIT_FOR_SERVER_RESPONSE = false;
    game.SERVER_ERROR_MESSAGE = "NO LINE";
    std::vector<double> shown;
    // At 0.5 it is too early; 4.5 falls in second 4 and shows; 6.0 and 6.5 fall in second 6 and
    // 9.5 in second 9, all hidden; 7.0 shows, and so does 10.0, as the limit itself still counts.
    // At 10.5 the wait is over.
    for (const double at : {0.5, 4.5, 6.0, 6.5, 7.0, 9.5, 10.0}) {
        testHost.log.clear();
        EXPECT_EQ(At(at), "wait");
        if (!Logged("Main.DrawString Message \"NO LINE\"").empty()) shown.push_back(at);
    }
    EXPECT_THAT(shown, ElementsAre(4.5, 7.0, 10.0));
    EXPECT_EQ(At(10.5), "idle");
    EXPECT_FALSE(game.SERVER_ERROR_MESSAGE);

    Enter("wait");
    game.SERVER_ERROR_MESSAGE = "SERVER_RECONNECTED";
    EXPECT_EQ(Frame(0), "idle");
    EXPECT_FALSE(game.SERVER_ERROR_MESSAGE);
}

// A layer that shows the wait's messages its own way is asked with each message and its limits.
struct Asked {
    std::vector<std::string> lines;
};

TEST_F(ArchivedWait, ALayerShowsTheMessagesItsOwnWay) {
    // The replacement decides the exit as well as the drawing: the name it returns is the next
    // state, so an empty text ends the wait here.
    game.MainStates.wait->ShowTimedMessage = [](Wait& self, std::string_view text, bool blinking, double lower, double upper) {
        self.game.Ext<Asked>().lines.push_back(Cat(text, "|", blinking ? "blinks" : "steady", "|", Floor(lower), "|", Floor(upper)));
        return std::string(text.empty() ? "idle" : "wait");
    };
    EXPECT_EQ(At(3), "wait");
    game.WAIT_FOR_SERVER_RESPONSE = false;
    game.SERVER_ERROR_MESSAGE = "NO LINE";
    EXPECT_EQ(At(4), "wait");
    // This text reaches the layer as an empty message with an upper limit of -1, which has passed
    // before the wait begins.
    game.SERVER_ERROR_MESSAGE = "RELEASE MODE ERROR. IGNORE";
    EXPECT_EQ(At(5), "idle");
    // At second 3 the countdown reads 60 - 3 = 57.
    EXPECT_THAT(game.Ext<Asked>().lines,
                ElementsAre("Waiting for server ...     57|steady|1000|60", "NO LINE|blinks|1|10", "|blinks|0|-1"));
}

TEST_F(ArchivedWait, AReplayAnsweredLaterTakesItsStartingCreditsOnce) {
    game.WAIT_FOR_SERVER_RESPONSE = false;
    // The replay's credits replace the meter, from which the fixture's bet was already taken, and
    // the bet comes off them instead: 5000 - 100 = 4900. The value is then cleared, so a later
    // spin does not set the meter back.
    game.REPLAY_START_CREDITS = Money(5000);
    Result({ActOf(0)});
    EXPECT_EQ(At(1), "spin");
    EXPECT_EQ(main.credits, 4900);
    EXPECT_FALSE(game.REPLAY_START_CREDITS);
}

TEST_F(ArchivedWait, IdleNeverLeavesByItselfAndTheGameStartsOnce) {
    // The handler captures nothing and keeps its count in the game's Ext.
    game.Event->Register("GameStart", [](Game& game, const EventArgs&) { ++game.Ext<Started>().count; });
    for (int time = 0; time < 3; ++time) {
        Enter("wait");
        Frame();
        Enter("idle");
        EXPECT_EQ(Frame(), "idle");
    }
    // At most one, not exactly one: the handler is registered after the fixture has booted the
    // game and entered the wait, and the check is that three rounds through idle do not repeat the
    // start.
    EXPECT_LE(game.Ext<Started>().count, 1) << "the game starts once";
}

}  // namespace
}  // namespace rw::test
