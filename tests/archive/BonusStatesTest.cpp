// The older generation's bonus states and steps: the free-spin meter's count-up, the bonus new bet, the stage's preparation
// and the bell.
#include <gmock/gmock.h>

#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "core/Error.h"
#include "tests/archive/ArchiveGame.h"
#include "tests/archive/Flow.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Ref<State> Stay(State& self) {
    return self;
}

// A main bell to copy, whose end says which body ended it.
void FirstBellEnd(State& self, State*) {
    self.game.Print("first bell end");
}

void MakeBell(Game& game) {
    const Ref<State> bell = game.Make<State>("bell");
    bell->exec = Stay;
    bell->OnStateEnd = FirstBellEnd;
    game.MainStates.Add(bell);
}

const Module bell{"tests/archive-bell", "MainStates/MainBell", MakeBell};

struct BonusGame {
    ArchiveGame archive;
    Game& game = archive.Boot({{"tests/archive-bell"}});
    TestHost& testHost = archive.testHost;
    StageUtility& bonus = *game.BonusUtility;

    BonusGame() {
        game.Stage = game.BonusStage;
        game.GameResults["Bonus"].acts = {{}};
        const Ref<WinCycle> winCycle = game.Make<WinCycle>("winCycle");
        winCycle->exec = Stay;
        winCycle->DoContinuousAnimation = [](WinCycle& self, const Award* award) { self.game.Print("continuous {}", award != nullptr); };
        game.BonusStates.winCycle = winCycle;
        testHost.printed.clear();
    }
    // Frames a tenth of a second apart from this state; the name of the state current after them.
    std::string RunFrom(const Ref<State>& from, int frames) {
        game.CurrentBonusState = from;
        for (int frame = 0; frame < frames; ++frame) {
            testHost.now += 0.1;
            host::Frame(game);
        }
        return game.CurrentBonusState->Name;
    }
    std::optional<std::string>& Key() { return game.GameResults["Bonus"].acts[1].nextStageKey; }
};

struct ArchivedBonus : testing::Test, BonusGame {};

TEST_F(ArchivedBonus, TheMeterCountsUpStepByStepOrAtOnceAndLeavesForTheIdleOrAfterARetriggerTheWinCycle) {
    struct Case {
        std::string_view what;
        int meter = 0;
        bool snap = false, playing = false, retriggered = false, tumbling = false;
        int frames = 6;
        std::string_view state;
        int shown, sounds;
    };
    for (const Case& c : {
             Case{.what = "a step every 0.15 s", .state = "idle", .shown = 3, .sounds = 3},
             Case{.what = "snap", .snap = true, .frames = 1, .state = "idle", .shown = 3, .sounds = 0},
             Case{.what = "at the total", .meter = 3, .frames = 1, .state = "idle", .shown = 3, .sounds = 0},
             Case{.what = "under a transition", .playing = true, .state = "freeSpinMeterRollup", .shown = 0, .sounds = 0},
             Case{.what = "retrigger",
             .meter = 2,
             .retriggered = true,
             .tumbling = true,
             .frames = 2,
             .state = "winCycle",
             .shown = 3,
             .sounds = 1},
         }) {
        BonusGame test;
        Game& game = test.game;
        test.testHost.totalSpins = 3;
        test.bonus.totalFreeSpinsMeter = c.meter;
        test.bonus.justRetriggered = c.retriggered;
        test.bonus.tumbling = c.tumbling;
        test.Key() = "Bonus";
        game.TransitionPlaying = c.playing;
        if (c.snap) game.LYT.Set("PRESENTATION.FG_METER_ROLLUP_SNAP", "TRUE");
        EXPECT_EQ(test.RunFrom(game.BonusStates.freeSpinMeterRollup, c.frames), c.state) << c.what;
        EXPECT_EQ(test.bonus.totalFreeSpinsMeter, c.shown) << c.what;
        EXPECT_EQ(test.testHost.log.Starting("Bonus.PlaySound FSIncrement").size(), c.sounds) << c.what;
        EXPECT_EQ(test.Key().has_value(), !c.retriggered) << c.what << ": a retrigger's count clears the act's key";
        EXPECT_EQ(std::ranges::count(test.testHost.printed, "continuous false"), c.tumbling ? c.frames : 0) << c.what;
        EXPECT_FALSE(test.bonus.justRetriggered) << c.what;
    }
}

// The text clears the act's key on every preparation and every retrigger count: a retrigger on the last free spin that adds
// no spin would leave the bonus with no spin and no way back. The key that the preparation leaves stands.
TEST_F(ArchivedBonus, ARetriggerOnTheLastFreeSpinStillLeadsBackToTheMainStage) {
    testHost.spinsPlayed = testHost.totalSpins = 10;
    bonus.totalFreeSpinsMeter = 10;
    Key() = "Bonus";
    EXPECT_EQ(host::CurrentStateName(game), "");
    host::PrepStage(game, "Bonus");
    EXPECT_TRUE(bonus.justRetriggered);
    EXPECT_EQ(RunFrom(game.CurrentBonusState, 1), "winCycle");
    EXPECT_EQ(Key(), "Main");
    testHost.doGame = false;
    EXPECT_EQ((*bonus.newBet)(), "invalid");
    EXPECT_THAT(testHost.log.Starting("StartTransition"), ElementsAre("StartTransition BonusComplete"));
}

TEST_F(ArchivedBonus, TheNewBetStartsTheWayBackItselfOnceTheRollupIsOverAndEndsTheMusic) {
    bonus.newBet->StartSpin = [](NewBet&) { return std::string("spin"); };
    EXPECT_EQ((*bonus.newBet)(), "spin") << "a free spin remains";
    EXPECT_THAT(testHost.log.Starting("IncrementSpin"), IsEmpty()) << "the development host counts its own";

    testHost.doGame = false;
    Key() = "Main";
    bonus.UnderscoreVoice = Voice{.id = 3};
    game.RollupPlayer->IsRollingUp = [](RollupPlayer&) { return true; };
    EXPECT_EQ((*bonus.newBet)(), "invalid");
    EXPECT_THAT(testHost.log.Starting("StartTransition"), IsEmpty()) << "the roll-up holds it back";
    EXPECT_TRUE(bonus.UnderscoreVoice);

    game.RollupPlayer->IsRollingUp = [](RollupPlayer&) { return false; };
    game.DELAY_TRANSITION = true;
    EXPECT_EQ((*bonus.newBet)(), "invalid");
    EXPECT_THAT(testHost.log.Starting("StartTransition"), IsEmpty()) << "a delay holds it back as well";
    EXPECT_TRUE(bonus.UnderscoreVoice);

    game.DELAY_TRANSITION = false;
    EXPECT_EQ((*bonus.newBet)(), "invalid");
    EXPECT_THAT(testHost.log.Starting("StartTransition"), ElementsAre("StartTransition BonusComplete"));
    EXPECT_FALSE(Key()) << "the host's transition takes the key";
    EXPECT_THAT(testHost.log.Starting("Bonus.StopSound"), ElementsAre("Bonus.StopSound Underscore"));
    EXPECT_THAT(testHost.log.Starting("Bonus.PlaySound"), ElementsAre("Bonus.PlaySound UnderscoreTerm"));
    EXPECT_FALSE(bonus.UnderscoreVoice);

    // A transition state of the name is entered by name, and keeps the key.
    const Ref<TransitionState> state = game.Transition->New({}, game.Transition->Condition->TimeElapsed(1.0));
    game.TransitionStates["BonusComplete"] = state;
    Key() = "Main";
    EXPECT_EQ((*bonus.newBet)(), "BonusComplete");
    EXPECT_EQ(Key(), "Main");
}

// A main answer that leads to a bonus of no free spins leaves the bonus with no act to name its way out: the first bonus has
// no result, a later one the act of the bonus before, whose key the entry cleared. Staying would hold the game there for
// ever; with spins given, an act without a key is one whose way out is already asked for.
TEST_F(ArchivedBonus, ABonusThatTheHostGaveNoFreeSpinEndsInAnErrorRatherThanStaying) {
    testHost.doGame = false;
    testHost.totalSpins = 0;
    Key().reset();
    EXPECT_THROW((*bonus.newBet)(), Error) << "an earlier bonus's act";
    game.GameResults.erase("Bonus");
    EXPECT_THROW((*bonus.newBet)(), Error) << "no act at all";
    game.GameResults["Bonus"].acts = {{}};
    testHost.totalSpins = 3;
    EXPECT_EQ((*bonus.newBet)(), "invalid");
    EXPECT_THAT(testHost.log.Starting("StartTransition"), IsEmpty());
}

TEST_F(ArchivedBonus, ThePreparationCarriesTheMetersInAndLeavesTheLogoBannerWithoutAnEvent) {
    int prepared = 0;
    game.Event->Register("BonusUtility.PrepStage", [](Game& game, const EventArgs&) { game.Print("prepared"); });
    BannerManager& banners = *game.BannerManager;
    banners.Banners["Bonus"] = {{"FGAwardedBanner"}, {"LogoBanner"}, {"3InitiatesBanner"}};
    banners.currentBanner = 3;
    game.MainUtility->winMeter = 700;
    game.MainUtility->credits = 9000;
    struct Case {
        bool preRollup;
        int winMeter;
    };
    for (const Case& c : {Case{true, 0}, Case{false, 700}}) {
        game.LYT.Set("PRESENTATION.PRE_ROLL_UP", c.preRollup);
        bonus.totalFreeSpinsMeter = 4;
        EXPECT_EQ(game.BonusUtility->PrepStage->exec(bonus, *game.MainStage), Ref<State>(game.BonusStates.freeSpinMeterRollup));
        EXPECT_EQ(bonus.winMeter, c.winMeter) << c.preRollup;
        EXPECT_EQ(bonus.credits, 9000);
        EXPECT_EQ(bonus.totalFreeSpinsMeter, 0);
        EXPECT_FALSE(bonus.justRetriggered);
    }
    EXPECT_EQ(prepared + std::ranges::count(testHost.printed, "prepared"), 0);
    EXPECT_EQ(banners.Current()[1], (Banner{"FGAwardedBanner", false}));
    EXPECT_EQ(banners.currentBanner, 2);
    EXPECT_FALSE(banners.frozen);

    // A running transition keeps the screen in the new stage.
    game.CurrentTransition = game.Transition->New({}, game.Transition->Condition->TimeElapsed(1.0));
    EXPECT_EQ(game.BonusUtility->PrepStage->exec(bonus, *game.MainStage), game.CurrentTransition);
}

TEST_F(ArchivedBonus, TheBellEndsAsTheMainBellDoesNowAndRestoresTheUnderscoreWhereItPlays) {
    game.MainStates.Find("bell")->OnStateEnd = [](State& self, State*) { self.game.Print("later bell end"); };
    State& bonusBell = *game.BonusStates.Find("bell");
    bonusBell.OnStateEnd(nullptr);
    EXPECT_THAT(testHost.printed, ElementsAre("later bell end"));
    EXPECT_THAT(testHost.log.Starting("Bonus.SetVoiceVolume"), IsEmpty()) << "no underscore plays";
    bonus.UnderscoreVoice = Voice{.id = 5};
    bonusBell.OnStateEnd(nullptr);
    EXPECT_THAT(testHost.log.Starting("Bonus.SetVoiceVolume"), ElementsAre("Bonus.SetVoiceVolume 5 1"));
}

}  // namespace
}  // namespace rw::test
