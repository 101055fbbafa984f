/*
 * Runs the bonus stage of a booted game through its free spins: entry from the main stage, the
 * meter's count-up, the next bet, retriggers and the way out. Tests plant data in the stage's
 * first act, put a state in CurrentBonusState or call a member directly, then read the state, the
 * meters and the host's log. The act's nextStageKey carries control between the steps: "Bonus"
 * asks for a retrigger, "Main" for the way out, and no key lets the free spins go on. After a
 * count-up, justRetriggered and the act's awards decide which state follows.
 */
#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/Idle.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "core/Error.h"
#include "host/Entry.h"
#include "tests/common/Presentation.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

Ref<State> Stay(State& self) {
    return self;
}

void Render(CommonRender& self) {
    self.game.Print("render");
}

void Symbols(DrawSymbols& self, std::optional<double>) {
    self.game.Print("symbols");
}

// The bonus stage on its own: the common layer's main steps are stood in for where they are still missing.
struct BonusTest : PresentationTest {
    StageUtility& bonus = *game.BonusUtility;
    StageUtility& main = *game.MainUtility;

    BonusTest() {
        if (!bonus.CommonRender) {
            bonus.CommonRender = game.Make<CommonRender>();
            bonus.CommonRender->exec = Render;
        }
        if (!bonus.DrawSymbols) {
            bonus.DrawSymbols = game.Make<DrawSymbols>();
            bonus.DrawSymbols->exec = Symbols;
        }
        if (!game.BonusStates.winCycle) {
            const Ref<WinCycle> winCycle = game.Make<WinCycle>("winCycle");
            winCycle->exec = Stay;
            game.BonusStates.winCycle = winCycle;
        }
        EnterBonus();
        testHost.spinsPlayed = 0;
    }
    void Frame(double now) {
        testHost.now = now;
        host::Frame(game);
    }
    std::string Current() { return game.CurrentBonusState->Name; }
    size_t Increments() { return testHost.log.Starting("Bonus.PlaySound FSIncrement").size(); }
    // Acts count from 1. The reference is to the stored act, so what a test writes here is what
    // the states read.
    host::Act& Act() { return game.GameResults["Bonus"].acts[1]; }
};

TEST_F(BonusTest, TheRootSharesTheStageGenericMembersAndCopiesNothingItHasNot) {
    EXPECT_EQ(bonus.credits, 10000) << "a placeholder until the first entry";
    EXPECT_EQ(bonus.totalBonusWin, 0);
    EXPECT_EQ(&bonus.GetCurrentAct(), &Act()) << "either record answers for the stage in play";
    EXPECT_EQ(&main.GetCurrentAct(), &Act());
    EXPECT_THAT(bootPrinted, testing::Contains("Bonus scripts loaded"));
    EXPECT_TRUE(game.BonusStates.Find("freeSpinMeterRollup"));
    EXPECT_TRUE(game.BonusStates.Find("hold"));
    EXPECT_EQ(game.BonusStates.idle->SpinDelay, 0);
}

TEST_F(BonusTest, TheMeterCountsOneSpinEveryStepUpToTheSpinsAwardedThenIdles) {
    game.CurrentBonusState = game.BonusStates.Find("freeSpinMeterRollup");
    Frame(0);
    EXPECT_EQ(bonus.totalFreeSpinsMeter, 0) << "the first step comes once the clock has moved past the entry";
    Frame(0.01);
    EXPECT_EQ(bonus.totalFreeSpinsMeter, 1);
    EXPECT_EQ(bonus.messages.left.text, "Free Game 0 of 1");
    // The first step was at 0.01, so the second is due only after 0.16; this frame is 0.14 later.
    Frame(0.15);
    EXPECT_EQ(bonus.totalFreeSpinsMeter, 1) << "0.15 seconds between steps";
    game.TransitionPlaying = true;
    Frame(0.5);
    EXPECT_EQ(bonus.totalFreeSpinsMeter, 1) << "no counting under a transition";
    EXPECT_EQ(Current(), "freeSpinMeterRollup");
    game.TransitionPlaying = false;
    for (int step = 2; step <= 10; ++step) {
        EXPECT_EQ(Current(), "freeSpinMeterRollup");
        // Frames from 0.82 to 2.1, 0.16 apart: just over the step time, so one frame counts one
        // spin, and the long pause before the first is not made up. The check before the tenth
        // still finds the roll-up, so the frame that reaches the total is also the one that
        // leaves.
        Frame(0.5 + 0.16 * step);
        EXPECT_EQ(bonus.totalFreeSpinsMeter, step);
    }
    EXPECT_EQ(Current(), "idle");
    EXPECT_EQ(Increments(), 10);
    EXPECT_EQ(bonus.messages.left.text, "Free Game 0 of 10");
}

TEST_F(BonusTest, AfterARetriggerTheMeterCountsOnFromTheOldTotalAndTheWinCycleResumes) {
    // The key is the act's nextStageKey expected afterwards: cleared while free spins remain,
    // still "Main" once ten of ten are played.
    struct Case {
        int meter, spinsPlayed;
        size_t increments;
        std::optional<std::string> key;
    };
    // From 5 to 10; a retrigger that added no spin; one on the last free spin, which keeps the way out.
    for (const Case& c : {Case{5, 3, 5, std::nullopt}, Case{10, 3, 0, std::nullopt}, Case{10, 10, 0, "Main"}}) {
        SCOPED_TRACE(c.meter);
        testHost.log.clear();
        testHost.spinsPlayed = c.spinsPlayed;
        bonus.totalFreeSpinsMeter = c.meter;
        bonus.justRetriggered = true;
        Act().awards = {host::Award{}};
        Act().nextStageKey = c.spinsPlayed == 10 ? "Main" : "Bonus";
        game.CurrentBonusState = game.BonusStates.Find("freeSpinMeterRollup");
        for (int frame = 1; frame <= 20 && Current() == "freeSpinMeterRollup"; ++frame) Frame(10 * c.meter + 0.16 * frame);
        EXPECT_EQ(Current(), "winCycle");
        EXPECT_EQ(bonus.totalFreeSpinsMeter, 10);
        EXPECT_EQ(Increments(), c.increments);
        EXPECT_FALSE(bonus.justRetriggered);
        EXPECT_EQ(Act().nextStageKey, c.key);
    }
}

TEST_F(BonusTest, TheSnappedMeterJumpsToTheTotalWithoutASound) {
    game.LYT.Set("PRESENTATION.FG_METER_ROLLUP_SNAP", "TRUE");
    game.CurrentBonusState = game.BonusStates.Find("freeSpinMeterRollup");
    // Time 0 is the moment of entry, when the counting meter does not step yet; the snap needs no
    // time to pass.
    Frame(0);
    EXPECT_EQ(bonus.totalFreeSpinsMeter, 10);
    EXPECT_EQ(Increments(), 0);
    EXPECT_EQ(Current(), "idle");
}

// The recording host never sets its count of free spins back by itself: the count of an earlier bonus stands until the game
// enters the next one.
TEST_F(BonusTest, EntryFromTheMainStageCarriesTheMetersAndNamesTheMeterRollup) {
    for (const bool preRollUp : {false, true}) {
        SCOPED_TRACE(preRollUp);
        game.LYT.Set("PRESENTATION.PRE_ROLL_UP", preRollUp);
        testHost.spinsPlayed = 10;
        // With 24 digits the amount does not fit a 64-bit integer, so the entry has to carry it
        // over as Money without narrowing it.
        main.winMeter = Money::Parse("123456789012345678901234");
        main.credits = 5000;
        bonus.totalFreeSpinsMeter = 7;
        bonus.messages.left.text = "old";
        Act().nextStageKey = "Bonus";
        // Emptied so that the state read afterwards can only have been set by PrepStage, whose
        // argument names the stage being left.
        game.CurrentBonusState = nullptr;
        host::PrepStage(game, "Main");
        EXPECT_EQ(Current(), "freeSpinMeterRollup");
        EXPECT_EQ(bonus.winMeter, preRollUp ? Money() : main.winMeter);
        EXPECT_EQ(bonus.credits, 5000);
        EXPECT_EQ(bonus.totalFreeSpinsMeter, 0);
        EXPECT_EQ(testHost.spinsPlayed, 0);
        EXPECT_EQ(bonus.messages.left.text, "");
        EXPECT_FALSE(bonus.justRetriggered);
        EXPECT_EQ(Act().nextStageKey, std::nullopt);
    }
    // While a transition chain runs, the host keeps it.
    const Ref<State> transition = game.Make<State>("TransitionIntro");
    game.CurrentTransition = transition;
    host::PrepStage(game, "Main");
    EXPECT_EQ(game.CurrentBonusState, transition);
}

TEST_F(BonusTest, ARetriggerKeepsTheMetersAndEndsTheBonusOnlyWhenNoSpinWasAdded) {
    bonus.winMeter = 700;
    bonus.credits = 9000;
    bonus.totalFreeSpinsMeter = 10;
    bonus.messages.left.text = "Free Game 4 of 10";
    for (const int played : {4, 10}) {
        testHost.spinsPlayed = played;
        Act().nextStageKey = "Bonus";
        host::PrepStage(game, "Bonus");
        EXPECT_TRUE(bonus.justRetriggered);
        // At 4 of 10 there are spins left, so the key is cleared and the bonus goes on. At 10 of
        // 10 the retrigger added nothing and the key turns to "Main", which the new bet can later
        // use to leave.
        EXPECT_EQ(Act().nextStageKey, played == 10 ? std::optional<std::string>("Main") : std::nullopt);
    }
    EXPECT_EQ(bonus.winMeter, 700);
    EXPECT_EQ(bonus.credits, 9000);
    EXPECT_EQ(bonus.totalFreeSpinsMeter, 10);
    EXPECT_EQ(bonus.messages.left.text, "Free Game 4 of 10");
    EXPECT_EQ(testHost.spinsPlayed, 10) << "a retrigger counts on";
    EXPECT_THAT(testHost.log.Starting("SetSpinsPlayed"), testing::IsEmpty());
    EXPECT_THAT(testHost.printed, testing::Contains("Transitioning to self: retrigger! (Bonus)"));
}

// Stands in for the start of a spin; its return value shows that the bet went through.
std::string Spin(NewBet&) {
    return "spin";
}

TEST_F(BonusTest, TheBonusNewBetPlaysTheNextFreeSpinOrLeavesOnceTheRollUpIsOver) {
    NewBet& newBet = *bonus.newBet;
    newBet.StartSpin = Spin;
    game.PLATFORM = "MOBILE";
    EXPECT_EQ(newBet(), "spin");
    EXPECT_THAT(testHost.log.Starting("DoGame"), ElementsAre("DoGame Bonus"));
    EXPECT_THAT(testHost.log.Starting("IncrementSpin"), ElementsAre("IncrementSpin"));
    game.PLATFORM = "PROTOTYPE";
    EXPECT_EQ(newBet(), "spin");
    EXPECT_EQ(testHost.log.Starting("IncrementSpin").size(), 1) << "the development host counts its own spins";

    game.TransitionPlaying = true;
    EXPECT_EQ(newBet(), "invalid");
    game.TransitionPlaying = false;
    // From here on the host refuses the game, so the bet has to look to the act's key for the way
    // out.
    game.BonusStage->DoGame = [](GameStage&) { return false; };
    EXPECT_EQ(newBet(), "invalid") << "no way out yet";
    // A bonus that the host gave no free spin has no act of its own to name one, and would stay for ever.
    testHost.totalSpins = 0;
    EXPECT_THROW(newBet(), Error);
    testHost.totalSpins = 10;
    Act().nextStageKey = "Main";
    // The delay holds the exit without using up the key: the call after it still finds "Main".
    game.DELAY_TRANSITION = true;
    EXPECT_EQ(newBet(), "invalid");
    game.DELAY_TRANSITION = false;
    bonus.winMeter = 101;
    EXPECT_EQ(newBet(), "Mathscreen");
    EXPECT_EQ(Act().nextStageKey, std::nullopt) << "the way out is taken once";
    Act().nextStageKey = "Main";
    // The stage's bet is 100, and the win has to be above it for the other screen: 101 gives
    // Mathscreen, 100 gives BonusComplete. The key is set again because the call before took it.
    bonus.winMeter = 100;
    EXPECT_EQ(newBet(), "BonusComplete");
}

// A free spin that retriggers without awards comes back to the idle with no win cycle to start its transition: the new bet
// shows the retrigger before it asks the host for a spin, and only once the roll-up is over.
TEST_F(BonusTest, ARetriggerWithoutAwardsShowsItsTransitionBeforeTheNextFreeSpin) {
    NewBet& newBet = *bonus.newBet;
    newBet.StartSpin = Spin;
    // The name is entered without a state of its own, so the host plays the transition, as its
    // StartTransition line shows.
    game.TransitionStates["Retrigger"] = nullptr;
    bonus.CurrentAct = 1;
    Act().awards.clear();
    Act().nextStageKey = "Bonus";
    game.DELAY_TRANSITION = true;
    EXPECT_EQ(newBet(), "invalid");
    game.DELAY_TRANSITION = false;
    EXPECT_EQ(newBet(), "freeSpinMeterRollup");
    EXPECT_THAT(testHost.log.Starting("DoGame"), testing::IsEmpty()) << "no spin is asked past the retrigger";
    EXPECT_THAT(testHost.log.Starting("StartTransition"), ElementsAre("StartTransition Retrigger"));
    // Counted up, the meter goes back to the idle: there is no win cycle to resume.
    bonus.justRetriggered = true;
    game.CurrentBonusState = game.BonusStates.Find("freeSpinMeterRollup");
    for (int frame = 1; frame <= 20 && Current() == "freeSpinMeterRollup"; ++frame) Frame(0.16 * frame);
    EXPECT_EQ(Current(), "idle");
    // The roll-up has cleared the key. Were it still "Bonus", the next bet would show the
    // retrigger once more instead of spinning.
    EXPECT_EQ(Act().nextStageKey, std::nullopt);
    EXPECT_EQ(newBet(), "spin") << "once shown, the free spins go on";
    EXPECT_THAT(testHost.log.Starting("DoGame"), ElementsAre("DoGame Bonus"));
    // A retrigger with awards is the presentation's to show, or to pass over as a layer may.
    Act().awards = {host::Award{}};
    Act().nextStageKey = "Bonus";
    EXPECT_EQ(newBet(), "spin");
}

// A layer's bonus bet is the bet that the bonus stage measures against: its award parsing's animate test and the way out.
Money TripleBet(StageUtility& self) {
    return self.game.Stage->GetBet() * 3;
}

TEST_F(BonusTest, TheBonusStagesBetReadersAskTheBonusBet) {
    // The stage's bet is 100, so the replaced GetBet gives 300. Both readers want a win above it:
    // 200 would pass against the plain bet and fails here, while 301 passes.
    bonus.GetBet = TripleBet;
    ParseAwards& parse = *bonus.parseAwards;
    ParseAwards::Awards awards;
    bonus.CurrentAct = 1;
    Act().win = 200;
    EXPECT_FALSE(parse.ShouldGoToAnimate(awards)) << "200 is above the stage's bet of 100 but not the bonus bet of 300";
    Act().win = 301;
    EXPECT_TRUE(parse.ShouldGoToAnimate(awards));
    bonus.winMeter = 200;
    EXPECT_EQ(game.TransitionLookup("Bonus", "Main"), "BonusComplete");
    bonus.winMeter = 301;
    EXPECT_EQ(game.TransitionLookup("Bonus", "Main"), "Mathscreen");
}

TEST_F(BonusTest, ATransitionThatTheHostPlaysLeavesTheBonusGoingOnBeneathIt) {
    FinishAct& finishAct = *bonus.finishAct;
    game.TransitionStates["Retrigger"] = nullptr;
    Act().nextStageKey = "Bonus";
    EXPECT_EQ(finishAct.HandleTransition("Retrigger"), "freeSpinMeterRollup");
    // The key is left in place for the roll-up that follows, which clears it when it ends.
    EXPECT_EQ(Act().nextStageKey, "Bonus");
    EXPECT_THAT(testHost.printed, testing::Contains("BONUS RETRIGERRED"));
    Act().nextStageKey = "Main";
    // For the way out the stage stays in its win cycle beneath the host's transition, and the key
    // is used up at once.
    EXPECT_EQ(finishAct.HandleTransition("HostOutro"), "winCycle");
    EXPECT_EQ(Act().nextStageKey, std::nullopt);
    EXPECT_THAT(testHost.log.Starting("StartTransition"), ElementsAre("StartTransition Retrigger", "StartTransition HostOutro"));
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

TEST_F(BonusTest, TheCopiesAreTakenAsTheRootLoadsAndTheSharedStepsAreTheMainOnes) {
    WinCycle& mainWinCycle = *game.MainStates.winCycle;
    WinCycle& bonusWinCycle = *game.BonusStates.winCycle;
    ASSERT_NE(&mainWinCycle, &bonusWinCycle);
    // Parent leads from the copy back to the main state, which is a separate object.
    EXPECT_EQ(&bonusWinCycle.Parent("BonusStates.winCycle"), &mainWinCycle);
    mainWinCycle.CycleLength = 9;
    EXPECT_NE(bonusWinCycle.CycleLength, 9) << "a later change to the main state does not reach the copy";
    for (const char* name : {"spin", "animate", "bell", "preShow"}) {
        const Ref<State> copy = game.BonusStates.Find(name);
        ASSERT_TRUE(copy) << name;
        EXPECT_NE(copy, game.MainStates.Find(name)) << name;
        EXPECT_EQ(copy->Name, name);
    }
    EXPECT_EQ(&bonus.finishAct->Parent("BonusUtility.finishAct"), main.finishAct.get());
    EXPECT_EQ(&bonus.newBet->Parent("BonusUtility.newBet"), main.newBet.get());
    // Steps that the bonus does not replace compare equal to the main ones. PrepStage is one that
    // it does replace, so the entry rules are its own.
    EXPECT_EQ(bonus.GoToWinCycle, main.GoToWinCycle);
    EXPECT_EQ(bonus.DescribeAward, main.DescribeAward);
    EXPECT_NE(bonus.PrepStage, main.PrepStage);
}

// Kept in the game's extension store, because the hook that fills it in captures nothing from the
// test.
struct MusicAtGrid {
    bool playing = false;
};

TEST_F(BonusTest, TheBonusStartsItsOwnUnderscoreAndSpinnerSection) {
    testHost.bonus.sounds.insert("Underscore");
    game.LYT.Set("SOUND.BONUS_UNDERSCORE_LOOP_START", 1000);
    game.LYT.Set("SOUND.BONUS_UNDERSCORE_LOOP_END", 9000);
    game.LYT.Set("SPINNER_BONUS.SPEED", 7);
    bonus.totalBonusWin = 500;
    bonus.CurrentAct = 3;
    main.messages.CurrentGaffe = "retrigger";
    // The music starts before the grid is built.
    StageUtility& current = game.Utility();
    // Emptied so that the stage start has to build the grid attributes again; the hook fills them
    // once it has noted whether the music's voice is there.
    current.symbolAttr.reset();
    current.BuildSymbolAttr = [](StageUtility& self) {
        self.game.Ext<MusicAtGrid>().playing = bool(self.game.BonusUtility->UnderscoreVoice);
        self.symbolAttr.emplace();
    };
    bonus.OnStageStart();
    EXPECT_TRUE(game.Ext<MusicAtGrid>().playing);
    EXPECT_THAT(testHost.log.Starting("Bonus.PlaySound Underscore"), ElementsAre("Bonus.PlaySound Underscore loop"));
    EXPECT_EQ(testHost.log.Starting("Bonus.SetSoundLoopPoints").size(), 1);
    EXPECT_TRUE(bonus.UnderscoreVoice);
    // The bonus section's 7 now stands in the common SPINNER section.
    EXPECT_EQ(game.LYT.Number("SPINNER.SPEED"), 7);
    EXPECT_EQ(bonus.totalBonusWin, 0);
    EXPECT_EQ(bonus.CurrentAct, 1);
    EXPECT_EQ(bonus.messages.CurrentGaffe, "retrigger");
    // A second start, after a retrigger's transition, keeps the loop that plays.
    bonus.OnStageStart();
    // The voice from the first start is still set, so no second loop is laid over it.
    EXPECT_EQ(testHost.log.Starting("Bonus.PlaySound Underscore").size(), 1);
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

TEST_F(BonusTest, TheRetriggerBellGivesTheUnderscoreItsFullVolumeBack) {
    for (int reel = 1; reel <= 5; ++reel) {
        bonus.VisibleSymbols.push_back({2, 3, 4});
        bonus.VisibleSymbols.Above.push_back({5});
        bonus.VisibleSymbols.Below.push_back({6});
    }
    testHost.bonus.sounds.insert("Underscore");
    bonus.UnderscoreVoice = game.Stage->PlaySound("Underscore", "loop");
    // Lowered first, so that the bell's end has something to raise. The log is then cleared, and
    // the single volume call found in it is the one that OnStateEnd makes.
    game.UnderscoreMusic->SetUnderscoreVolume(0.5);
    testHost.log.clear();
    game.BonusStates.bell->OnStateEnd(nullptr);
    EXPECT_THAT(testHost.log.Starting("Bonus.SetVoiceVolume"), ElementsAre(testing::EndsWith(" 1")));
    EXPECT_EQ(game.UnderscoreMusic->CurrentVolume["Bonus"], 1);
}

}  // namespace
}  // namespace rw::test
