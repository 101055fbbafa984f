// The older generation's transition states, components and conditions.
#include <gmock/gmock.h>

#include "archive/TransitionState.h"
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "tests/archive/ArchiveGame.h"
#include "tests/archive/Flow.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs transition states through whole host frames and checks what they leave behind: the current
// state, the calls in the host's log and the printed lines. The fixture boots the game and gives
// both stages placeholder states whose body is Stay, which returns its own state, so a finished
// transition comes to rest where a test can read it. A test builds a state from components and
// conditions, names its next state, makes it current and then steps the clock. The choice that a
// branch makes is kept on the game, as the callbacks receive nothing else.
Ref<State> Stay(State& self) {
    return self;
}

// The branch's choice, which the test sets.
struct Choice {
    // The default picks list 1, the only list of the branch in the update hook test, which never
    // sets the choice.
    int index = 1;
};

// Read when the branch is entered, not when it is built, so a test may change the index between
// two entries of the same branch.
int Chosen(Game& game) {
    return game.Ext<Choice>().index;
}

// Members are initialised in the order they stand, and the references lean on those above them:
// archive first, then the game it boots, then t and when taken from that game. The bridge needs
// the host's log.
struct ArchivedTransitionStates : testing::Test {
    ArchiveGame archive;
    Game& game = archive.Boot();
    TestHost& testHost = archive.testHost;
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    TestBridge bridge{testHost.log, {"OnTransitionStart", "OnTransitionEnd", "OnBonusStart", "OnRetriggerTransStart"}};

    ArchivedTransitionStates() {
        // The host keeps a bare pointer to this member, so frames may run only while the fixture
        // lives.
        testHost.host.bridge = &bridge;
        for (StageStates* states : {&game.MainStates, &game.BonusStates})
            for (const char* name : {"idle", "after", "freeSpinMeterRollup"}) {
                // A state that the stage already has under this name keeps its own body; only the
                // gaps are filled.
                if (states->Find(name)) continue;
                const Ref<State> state = game.Make<State>(name);
                state->exec = Stay;
                states->Add(state);
            }
        game.CurrentMainState = game.MainStates.Find("idle");
        // One frame runs on the idle state before the log and the printed lines are cleared, so
        // that what it writes does not count in a test's exact lists.
        host::Frame(game);
        testHost.log.clear();
        testHost.printed.clear();
    }
    void Enter(const Ref<State>& state) { game.CurrentState() = state; }
    // The time is absolute, not a step, and has to be set before the frame that reads it. Tests
    // may go back to 0 for a newly entered state.
    void Frame(double now) {
        testHost.now = now;
        host::Frame(game);
    }
    std::string Current() { return game.CurrentState()->Name; }
    // A component without an asset gives an empty string, so the list keeps one entry for each
    // component, in order.
    std::vector<std::string> Assets(const TransitionState& state) {
        std::vector<std::string> assets;
        for (const Owned<Component>& component : state.Components) assets.push_back(component->Asset.Get(game).value_or(""));
        return assets;
    }
};

TEST_F(ArchivedTransitionStates, AStateIsNamedByItsCountAndNeedsAConditionThatEndsItAndAStateToGoTo) {
    EXPECT_EQ(t.New({}, when.TimeElapsed(1.0))->Name, "Transition0");
    EXPECT_EQ(t.New({}, when.TimeElapsed(1.0))->Name, "Transition1");
    // The refused call uses up no number: after Transition0 and Transition1 the next state made is
    // Transition2, as the message below shows.
    EXPECT_THAT([&] { t.New({}, {}); }, testing::ThrowsMessage<Error>(testing::HasSubstr("condition")));
    // Done on its first frame and going nowhere, it would hold the game for good.
    Enter(t.New({}, when.TimeElapsed(0.0)));
    EXPECT_THAT([&] { Frame(0); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Transition2 has no next state")));
}

// The older state has no per-frame hook: a body that a layer gives it is never called, in a state or a branch's.
TEST_F(ArchivedTransitionStates, NoFrameCallsABodyGivenToTheUpdateHook) {
    const auto noteUpdate = [](TransitionState& self) { self.game.Print("update"); };
    const Ref<TransitionState> state = t.New({}, when.TimeElapsed(1.0));
    state->NextState = std::string("after");
    state->OnStateUpdate = noteUpdate;
    const Ref<BranchState> branch = t.Branch(Chosen, {{1, game.Make<ComponentList>(Components{})}}, when.TimeElapsed(1.0));
    branch->NextState = std::string("after");
    // The branch hands over to its inner state, so the body goes there.
    branch->InnerState->OnStateUpdate = noteUpdate;
    for (const Ref<State>& entered : {Ref<State>(state), Ref<State>(branch)}) {
        Enter(entered);
        // The first frame starts the state, the one at 0.5 falls inside its one second and the one
        // at 2.0 ends it. The branch starts again from 0, as elapsed time counts from a state's
        // own start.
        for (double now : {0.0, 0.5, 2.0}) Frame(now);
        EXPECT_EQ(Current(), "after");
    }
    EXPECT_THAT(testHost.printed, testing::Not(testing::Contains("update")));
}

TEST_F(ArchivedTransitionStates, ADoneStateSwapsFirstWhereItMustAndTheHostAppliesTheTriggersBeforeTheSwap) {
    // Registered only to be missed: had the swap raised this event, its line would be among those
    // printed at the end.
    game.Event->Register("SwapStages:Main", [](Game& game, const EventArgs&) { game.Print("swap event"); });
    struct Case {
        std::optional<double> swapAt;
        std::vector<std::string> calls;
    };
    // Both states are done at 0. With a swap set for 5.0, the swap is still owed when the state
    // ends, so it is made before the state moves on; without a swap condition neither call is
    // made.
    for (const Case& c : {Case{5.0, {"ProcessTransitionTriggers", "SwapStages"}}, Case{std::nullopt, {}}}) {
        testHost.log.clear();
        const Ref<TransitionState> state =
            t.New({}, when.TimeElapsed(0.0), c.swapAt ? std::optional(when.TimeElapsed(*c.swapAt)) : std::nullopt);
        state->NextState = std::string("after");
        Enter(state);
        Frame(0);
        EXPECT_EQ(Current(), "after");
        std::vector<std::string> calls;
        // The kept calls stay in log order, so the comparison also fails if the swap comes before
        // the triggers.
        for (const std::string& line : testHost.log.lines)
            if (line == "ProcessTransitionTriggers" || line.starts_with("SwapStages")) calls.push_back(line);
        EXPECT_EQ(calls, c.calls) << c.swapAt.has_value();
    }
    EXPECT_THAT(testHost.printed, testing::Not(testing::Contains("swap event"))) << "the older swap raises no event";
}

// A movie writes whether it plays, and the state does not; the text leaves the last answer standing once the state has
// moved on, which would hold the stage that waits on it for good.
TEST_F(ArchivedTransitionStates, MoviesTellWhetherTheTransitionPlaysAndNoneDoesOnceItsStateEnds) {
    testHost.slot.movies.insert("Intro");
    // Far more frames than the test runs, so it is the component's 0.3 seconds that end the
    // drawing, not the end of the movie.
    testHost.slot.movieFrames = 100;
    testHost.slot.sounds.insert("Music");
    const Ref<TransitionState> sound = t.New({t.Sound("Music")}, when.TimeElapsed(0.2));
    const Ref<TransitionState> movie = t.New({t.Movie("Intro", false, 0.3)}, when.TimeElapsed(0.5));
    sound->Chain(*movie);
    movie->NextState = std::string("after");
    Enter(sound);
    Frame(0);
    EXPECT_FALSE(game.TransitionPlaying) << "a sound plays no transition";
    // The sound state ends here at 0.2, and the movie state has its first frame at 0.3. Its own
    // time is then 0.2 at 0.5, still drawn; 0.4 at 0.7, past the 0.3 of the movie; and 0.5 at 0.8,
    // where the state ends. That makes two draws.
    Frame(0.2);
    Frame(0.3);
    EXPECT_TRUE(game.TransitionPlaying);
    Frame(0.5);
    Frame(0.7);
    EXPECT_TRUE(game.TransitionPlaying) << "past its duration the movie is no longer drawn, and its last answer stands";
    EXPECT_EQ(testHost.log.Starting("Slot.DrawMovie Intro").size(), 2u);
    Frame(0.8);
    EXPECT_EQ(Current(), "after");
    Frame(0.9);
    EXPECT_FALSE(game.TransitionPlaying);
    // The two chained states tell the bridge of one start and one end between them.
    EXPECT_THAT(testHost.log.Starting("Bridge"), ElementsAre("Bridge OnTransitionStart", "Bridge OnTransitionEnd"));
}

// The text names the running transition only from the end of its first frame: a swap in that frame would leave the new
// stage without it.
TEST_F(ArchivedTransitionStates, ASwapInTheFirstFrameHandsTheTransitionToTheNewStage) {
    SwapAtOnce(game, "Bonus");
    // The swap is due at 0 and the end only at 1.0, so the state must live on after the stage has
    // changed under it.
    const Ref<TransitionState> state = t.IntoBonus({}, when.TimeElapsed(1.0), when.TimeElapsed(0.0));
    Enter(state);
    Frame(0);
    EXPECT_EQ(game.StageName(), "Bonus");
    EXPECT_EQ(game.CurrentBonusState, Ref<State>(state));
}

TEST_F(ArchivedTransitionStates, AChainEndsWhereItsLastLinkLeadsAndSwapsToThatStateOfTheNewStage) {
    const Ref<TransitionState> a = t.New({}, when.TimeElapsed(1.0)), b = t.New({}, when.TimeElapsed(1.0)),
                               c = t.New({}, when.TimeElapsed(1.0));
    // A state that is chained to nothing is its own last link.
    EXPECT_EQ(&a->Last(), a.get());
    a->Chain(*b);
    a->Chain(*c);
    EXPECT_EQ(&a->Last(), c.get()) << "a second chain from the same link replaces the first";
    a->Chain(*b);
    b->Chain(*c);
    c->NextState = std::string("freeSpinMeterRollup");
    EXPECT_EQ(&a->Last(), c.get());
    SwapAtOnce(game, "Bonus");
    // No frame runs this state, so the stage it started in is set by hand before the swap is
    // called directly.
    a->StageAtStart = "Main";
    a->SwapStages();
    // The fixture makes sure that both stages have a state of this name, so the check shows that
    // the last link's name was looked up in the new stage, not in the one left behind.
    EXPECT_EQ(a->SubState, game.BonusStates.Find("freeSpinMeterRollup"));
    EXPECT_TRUE(a->StagesHaveSwapped);
}

TEST_F(ArchivedTransitionStates, ABranchJoinsTheCommonListToEveryListDrawsTheStageFirstAndRefusesAListItLacks) {
    game.MainStates.Find("idle")->TransitionCallback = [](State& self) { self.game.Print("interrupted state"); };
    game.MainUtility->DrawSymbols->exec = [](DrawSymbols& self, std::optional<double>) { self.game.Print("DrawSymbols"); };
    // The wrap prints and then runs the body it replaces, whereas the symbols' body above is
    // replaced outright.
    game.MainUtility->CommonRender->exec.Wrap([](Previous<&CommonRender::exec> previous, CommonRender& self) {
        self.game.Print("common render");
        previous(self);
    });
    const auto list = [&](std::initializer_list<const char*> assets) {
        Components components;
        for (const char* asset : assets) components.push_back(t.Sprite(asset));
        return game.Make<ComponentList>(components);
    };
    // List 0 is the common one and goes in front of the others: choice 3 gives X, B, C. Number 2
    // is absent, which makes both the gap that the join must pass over and the choice refused at
    // the end.
    const Ref<BranchState> branch = t.Branch(Chosen, {{0, list({"X"})}, {1, list({"A"})}, {3, list({"B", "C"})}}, when.TimeElapsed(0.0));
    branch->NextState = std::string("after");
    game.Ext<Choice>().index = 3;
    Enter(branch);
    Frame(0);
    EXPECT_EQ(Assets(*branch->InnerState), (std::vector<std::string>{"X", "B", "C"})) << "a gap among the lists does not stop the join";
    // The branch is left within its first frame: the current state is already the inner one.
    EXPECT_EQ(Current(), branch->InnerState->Name);
    EXPECT_THAT(testHost.printed, ElementsAre("DrawSymbols", "common render", "interrupted state"));
    Frame(0.1);
    EXPECT_EQ(Current(), "after");
    Frame(0.2);
    EXPECT_THAT(testHost.log.Starting("Bridge"), ElementsAre("Bridge OnTransitionEnd")) << "no branch tells of its start";

    // The same branch is entered again and makes its choice anew, so the changed index reaches it.
    game.Ext<Choice>().index = 2;
    Enter(branch);
    EXPECT_THAT([&] { Frame(1); }, testing::ThrowsMessage<Error>(testing::HasSubstr("no presentation 2")));
}

TEST_F(ArchivedTransitionStates, ARetriggerPresentsTheLimitsListOnItsLayerWhenThePredicateHoldsAndGoesToTheMeter) {
    game.LYT.Set("LAYERS.Retrigger", 33);
    game.Stage = game.BonusStage;
    const auto list = [&](const char* asset) { return game.Make<ComponentList>(Components{t.Sprite(asset)}); };
    for (const bool limit : {true, false}) {
        // The flag becomes the index: true gives 1, for which the predicate holds and the limit's
        // list is shown; false gives 0 and the list of added spins.
        game.Ext<Choice>().index = limit;
        const Ref<BranchState> retrigger = ArchivedTransitionOf(game).Retrigger([](Game& game) { return Chosen(game) == 1; },
                                                                                list("AddSpins"), list("Limit"), when.TimeElapsed(0.0));
        Enter(retrigger);
        Frame(0);
        EXPECT_EQ(Assets(*retrigger->InnerState), std::vector<std::string>{limit ? "Limit" : "AddSpins"});
        Frame(0.1);
        // The test names no next state; the retrigger brings its own.
        EXPECT_EQ(Current(), "freeSpinMeterRollup");
        EXPECT_EQ(testHost.slot.spriteDrawn[limit ? "Limit" : "AddSpins"].layer, 33);
    }
    EXPECT_THAT(testHost.log.Starting("Bridge OnRetrigger"), IsEmpty());
}

TEST_F(ArchivedTransitionStates, APlaceIsTheComponentsAloneASoundPlaysWithoutAskingAndAnAcknowledgePassesAtOnce) {
    const Ref<Component> sprite = t.Sprite("Star");
    const Ref<Component> move = t.Move(sprite, {0.0, 0.0}, {100.0, 50.0}, 2.0);
    // The layer 9 handed over here is dropped: only the point is kept.
    t.Position(move, {10.0, 20.0}, Number(9));
    EXPECT_EQ(PlaceOf(*move), (Point{10, 20}));
    EXPECT_FALSE(move->Position->z) << "no layer";
    EXPECT_EQ(PlaceOf(*sprite), (Point{0, 0})) << "the modifier's child keeps its place";
    // One second of two is half the way, (50, 25). At 3, past the length, the place stays at the
    // end point instead of running on.
    move->Present(1, 5);
    EXPECT_EQ(PlaceOf(*sprite), (Point{50, 25}));
    move->Present(3, 5);
    EXPECT_EQ(PlaceOf(*sprite), (Point{100, 50}));
    const Ref<Component> jump = t.Move(sprite, {0.0, 0.0}, {30.0, 40.0}, 0.0);
    jump->Present(0, 5);
    EXPECT_EQ(PlaceOf(*sprite), (Point{30, 40})) << "a move of no length is at its end";

    testHost.slot.sounds.insert("Chime");
    // The sound is already marked as playing, and the component still plays it.
    testHost.slot.playing.insert("Chime");
    const Ref<Component> sound = t.Sound("Chime", false, 0.5);
    sound->Reset();
    for (const double at : {0.5, 0.6, 2.0}) sound->Present(at, 0);
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound"), ElementsAre("Slot.PlaySound Chime")) << "once, past its delay";

    // No input is given, yet the condition holds on the state's first frame.
    const Ref<TransitionState> acknowledged = t.New({}, (*when.Acknowledge)());
    acknowledged->NextState = std::string("after");
    Enter(acknowledged);
    Frame(0);
    EXPECT_EQ(Current(), "after");
}

}  // namespace
}  // namespace rw::test
