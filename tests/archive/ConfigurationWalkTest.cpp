// The standard game on the older base, as its configuration gives it, on the development host: its start-up, a way into
// the bonus by a transition state and one by the host's intro, and each time the way back by the host's end screen, the
// return from the bonus and its win cycle.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/MainStates/Idle.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "devhost/Config.h"
#include "devhost/Session.h"
#include "tests/archive/Flow.h"

namespace rw::test {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Until the older main stage has its own, a resting idle and a return from the bonus that rests, each given only where the
// module of the path has given none.
Ref<State> Rest(Idle& self) {
    return self;
}

void IdleStandIn(Game& game) {
    if (game.MainStates.Find("idle")) return;
    const Ref<Idle> idle = game.Make<Idle>("idle");
    idle->exec = Rest;
    game.MainStates.idle = idle;
}

// How often the start-up events were raised, from the game's own start-up on, before the host listens.
struct Heard {
    std::map<std::string, int, std::less<>> events;
};

void CountStartUpEvents(Game& game) {
    for (const std::string_view event : {"OnStageStart:Main", "JustBootedUp"})
        game.Event->Register(event, [](Game& game, const EventArgs& args) { ++game.Ext<Heard>().events[std::string(args.name)]; });
    // Each drawing of the resting symbols, on the console.
    for (StageUtility* utility : {game.MainUtility.get(), game.BonusUtility.get()})
        if (utility && utility->DrawSymbols)
            utility->DrawSymbols->exec.Wrap([](Previous<&DrawSymbols::exec> previous, DrawSymbols& self, std::optional<double> scale) {
                self.game.Print("DrawSymbols");
                previous(self, scale);
            });
}

const Module modules[] = {
    {"tests/archive-walk", "MainStates/MainIdle", IdleStandIn},
    {"tests/archive-walk", "Main", CountStartUpEvents},
};

dev::Config Walkable(dev::Config config) {
    config.layers.push_back(Layer{"tests/archive-walk"});
    return config;
}

struct ArchiveConfiguration : testing::Test {
    const dev::Config config = Walkable(dev::LoadConfig("archive", dev::DefaultConfigFolder()));
    dev::Session session{config, "PROTOTYPE/VRX", 7};
    std::vector<std::string> trace;

    ArchiveConfiguration() {
        session.host.recorder.trace = [this](const std::string& line) { trace.push_back(line); };
        session.Boot();
    }
    Game& game() { return *session.game; }
    int Heard(std::string_view event) { return game().Ext<struct Heard>().events[std::string(event)]; }

    // Frames until the condition holds; false when it has not after that many.
    template <class Condition>
    bool Until(Condition condition, int most = 600) {
        for (int frame = 0; frame < most && !condition(); ++frame) session.Step();
        return condition();
    }
    // The first line of the trace from `from` on that holds the text; the trace's size where none does.
    std::size_t Line(std::string_view text, std::size_t from = 0) const {
        while (from < trace.size() && trace[from].find(text) == std::string::npos) ++from;
        return from;
    }
    bool Traced(std::string_view text) const { return Line(text) < trace.size(); }
    // The host's procedures are no states: calling them changes no state and raises no state's events.
    void NoStateEventsOf(std::initializer_list<std::string_view> procedures) const {
        for (const std::string_view procedure : procedures)
            for (const std::string_view stage : {"Main", "Bonus"})
                for (const std::string_view edge : {":Start", ":End"})
                    EXPECT_FALSE(Traced(Cat("event ", stage, procedure, edge))) << stage << procedure << edge;
    }
    // The host's answer to a request for a spin of the stage.
    void Spin(std::string_view stage) {
        ASSERT_TRUE(session.host.DoGame(stage)) << stage;
        ASSERT_TRUE(Until([&] { return !game().WAIT_FOR_SERVER_RESPONSE; })) << stage;
    }
    // A main spin that awards the free spins, presented by the win cycle, whose finish takes the way to the bonus.
    void EnterTheBonus() {
        session.host.ArmGaffe("bonus");
        Spin("Main");
        const host::Act& act = game().GameResults["Main"].acts[1];
        ASSERT_EQ(act.nextStageKey, "Bonus");
        ASSERT_EQ(game().TransitionLookup("Main", *act.nextStageKey), "TransitionIntro");
        game().CurrentMainState = game().MainStates.Find("winCycle");
        ASSERT_TRUE(Until([&] { return session.StateName() == "Bonus:idle" && session.host.Transition().empty(); })) << session.StateName();
    }
    // The platform's bonus idle and win cycle play the free spins, and the last one's finish starts the way back.
    void LeaveTheBonus() {
        const int spins = game().BonusStage->totalSpins();
        ASSERT_TRUE(Until([&] { return session.StageName() == "Main" && session.host.Transition().empty(); }, 40000))
            << session.StateName();
        EXPECT_EQ(game().BonusStage->spinsPlayed(), spins);
        // The main stage's preparation names the return from the bonus, which leads into its own win cycle once the end
        // screen is over; the trigger's scatter award, which paid, is followed by a copy that carries the free games' win.
        EXPECT_THAT(session.StateName(), AnyOf("Main:returnFromBonus", "Main:returnFromBonusWinCycle"));
        ASSERT_TRUE(Until([&] { return session.StateName() == "Main:returnFromBonusWinCycle"; })) << session.StateName();
        session.Step();
        EXPECT_TRUE(game().MainUtility->returnFromBonus);
        const ReturnFromBonus& back = *game().MainStates.returnFromBonus;
        const List<host::Award>& awards = game().GameResults["Main"].acts[1].awards;
        ASSERT_EQ(awards.size(), 2);
        EXPECT_FALSE(awards[1].bonusexplicit);
        EXPECT_GT(awards[1].win, 0);
        EXPECT_TRUE(awards[2].bonusexplicit);
        EXPECT_EQ(awards[2].win, back.freeGamesWin);
        EXPECT_EQ(awards[2].type, awards[1].type);
        EXPECT_FALSE(game().GameResults["Main"].acts[1].nextStageKey) << "the act leads into the bonus no more";
        // The press that leaves it leads on as from idle: here to idle itself, so that the next round starts from rest.
        game().CurrentMainState = game().MainStates.Find("idle");
        session.Step();
        EXPECT_EQ(awards.size(), 2) << "the bonus win is on the awards once";
        EXPECT_FALSE(game().MainUtility->returnFromBonus);
    }
};

TEST_F(ArchiveConfiguration, BootsIntoTheRestingMainStageWithOneBootUp) {
    EXPECT_EQ(config.layers.front().name, "archive");
    EXPECT_EQ(session.StateName(), "Main:idle");
    EXPECT_EQ(Heard("OnStageStart:Main"), 1);
    EXPECT_EQ(Heard("JustBootedUp"), 1);
    EXPECT_FALSE(game().MainUtility->justBootedUp);
    // The host's first bet-level change is its own: silent, and no change of the player's.
    EXPECT_FALSE(game().MainUtility->BetLevelChanged);
    EXPECT_FALSE(Traced("LineSelect"));
    EXPECT_FALSE(game().TransitionPlaying);
    EXPECT_TRUE(game().SlotStates.Find("TransitionIntroStart") && game().SlotStates.Find("BonusComplete"));
    // Resting stays resting: nothing of the start-up comes again.
    EXPECT_TRUE(Until([&] { return session.frame >= 30; }));
    EXPECT_EQ(session.StateName(), "Main:idle");
    EXPECT_EQ(Heard("JustBootedUp"), 1);
}

TEST_F(ArchiveConfiguration, ATransitionStateSwapsIntoTheBonusAndTheHostsEndScreenLeadsBack) {
    Transition& transition = *game().Transition;
    Conditions& when = *transition.Condition;
    const Ref<TransitionState> intro =
        transition.IntoBonus({transition.Movie("TransitionIntro", false, {}, {})}, when.AssetComplete(1), when.TimeElapsed(1.0));
    game().TransitionStates["TransitionIntro"] = intro;

    EnterTheBonus();
    EXPECT_TRUE(Traced("state Main:Transition")) << "the main stage went to the state of the name";
    EXPECT_TRUE(Traced("swap Main Bonus"));
    EXPECT_TRUE(Traced("state Bonus:freeSpinMeterRollup"));
    const int awarded = game().GameResults["Main"].acts[1].nextStageSpins;
    EXPECT_GT(awarded, 0);
    EXPECT_EQ(game().BonusStage->totalSpins(), awarded) << "the host applied the triggers once";
    EXPECT_EQ(game().BonusUtility->totalFreeSpinsMeter, awarded);
    EXPECT_TRUE(Traced("sound Bonus.PlaySound \"Underscore\" loop")) << "the chain's end started the bonus stage";
    EXPECT_FALSE(game().CurrentTransition);
    EXPECT_FALSE(game().TransitionPlaying);

    LeaveTheBonus();
    EXPECT_TRUE(Traced("transition BonusComplete") || Traced("transition Mathscreen"));
    EXPECT_TRUE(Traced("swap Bonus Main"));
    EXPECT_EQ(Heard("OnStageStart:Main"), 2) << "the end screen started the main stage again";
    EXPECT_EQ(Heard("JustBootedUp"), 1);
    EXPECT_TRUE(Traced("sound Bonus.PlaySound \"UnderscoreTerm\"")) << "the bonus music ended";
    EXPECT_FALSE(game().TransitionPlaying);
}

TEST_F(ArchiveConfiguration, TheHostsIntroSwapsIntoTheBonusAndEveryRoundFindsItsWayBack) {
    for (int round = 1; round <= 2; ++round) {
        EnterTheBonus();
        EXPECT_TRUE(Traced("transition TransitionIntro"));
        EXPECT_THAT(trace, Not(Contains(HasSubstr("state Main:Transition"))));
        // Beside the host's intro the states go on: the bonus's first one draws under the rest of the movie and counts only
        // once the intro is over.
        const std::size_t swap = Line("swap Main Bonus"), end = Line("transition end", swap);
        EXPECT_LT(Line("event BonusfreeSpinMeterRollup:Start", swap), end) << round;
        EXPECT_LT(Line("console DrawSymbols", swap), end) << round;
        EXPECT_GT(Line("FSIncrement", swap), end) << round;
        EXPECT_EQ(game().BonusStage->totalSpins(), game().GameResults["Main"].acts[1].nextStageSpins) << round;
        LeaveTheBonus();
        EXPECT_EQ(Heard("OnStageStart:Main"), 1 + round);
        NoStateEventsOf(
            {"TransitionIntroStart", "TransitionIntro", "BonusCompleteStart", "BonusComplete", "MathscreenStart", "Mathscreen"});
        trace.clear();
    }
    EXPECT_EQ(Heard("JustBootedUp"), 1);
}

}  // namespace
}  // namespace rw::test
