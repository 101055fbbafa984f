/*
 * Drives the state machine frame by frame on a test host and checks the ordered trail of lines
 * that bodies, hooks, events and services leave behind. A typical test adds states to a table,
 * sets with Ask what a body will request, puts a state in charge with Start and calls Frame, which
 * answers with the state due next. The trail belongs to the game and grows until it is cleared, so
 * a check sees everything noted since the last clear. Further tests cover name resolution,
 * routines that hold a state, the tables themselves and two games on two threads.
 */
#include <thread>

#include "common/Library/Debug.h"
#include "common/Library/Flyups.h"
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "tests/common/Library/DeveloperHost.h"
#include "tests/common/Library/States.h"
#include "tests/core/CountingNew.h"

namespace rw::test {
namespace {

void NoteSpecial(SpecialFunction& self, int key) {
    Note(self.game, Cat("special ", key));
}

// Notes before passing on, so the line marks where the fly-ups begin within the frame.
void NoteFlyups(Previous<&Flyup::UpdateAll> previous, Flyup& self) {
    Note(self.game, "flyups");
    previous(self);
}

// Puts printed lines into the same trail as the hooks, so that their order relative to each other
// can be checked.
void NotePrint(Previous<&Game::print> previous, Game& game, std::string_view line) {
    Note(game, Cat("print ", line));
    previous(game, line);
}

// The first parameter of an End event carries the state that takes over, not the one that ends:
// leaving idle for spin notes "from spin".
void NoteEndedBy(Game& game, const EventArgs& event) {
    Note(game, Cat("event ", event.name, " from ", event.p1.AsObject().As<State>().Name));
}

// Every frame runs one special function, the fly-ups and one enduring delayed event, each noting itself.
struct FrameTest : StatesTest {
    FrameTest() {
        const Ref<SpecialFunction> entry = game.Make<SpecialFunction>();
        entry->func = NoteSpecial;
        game.specialFunction->AddSpecialFunction(entry);
        game.Flyup->UpdateAll.Wrap(NoteFlyups);
        Listen("Tick");
        game.Event->TriggerOnCondition("Tick", true, 0, true);
        testHost.now = 1;
        game.print.Wrap(NotePrint);
        // Comes last, so that nothing noted during the setup counts towards a test.
        Lines().clear();
    }
};

TEST_F(FrameTest, TheFirstFrameStartsAndAChangeEndsAndStartsInOrder) {
    State& idle = AddState("idle");
    State& spin = AddState("spin");
    InsertedState& bigWin = AddState<InsertedState>("bigWin", game.MainStates);
    // This test adds no state called "gone", so the change also has to get past a name that has
    // nothing behind it.
    idle.PreShadowStates = {"bigWin", "gone"};
    idle.PreShadowIter = 3;
    bigWin.Complete = true;
    spin.ShadowStates = {"progressive"};
    spin.ShadowIter = 2;
    Ask(idle, "spin");
    Listen("Mainidle:Start");
    Listen("Mainspin:Start");
    game.Event->Register("Mainidle:End", NoteEndedBy);
    Start(idle);

    testHost.now = 5;
    // Idle's body runs in this frame, but the answer is already "spin": the body's result becomes
    // the current state at once, while the end and start hooks wait for the next frame.
    EXPECT_EQ(Frame(), "spin");
    EXPECT_THAT(Lines(),
                testing::ElementsAre("start idle after nothing", "event Mainidle:Start", "body idle", "special 1", "flyups", "event Tick"));
    // The timer holds the clock at which the state started. Frame has since moved the clock on by
    // a sixtieth, so the two already differ.
    EXPECT_EQ(game.MainUtility->timer, 5);

    Lines().clear();
    testHost.now = 6;
    EXPECT_EQ(Frame(), "spin");
    // The old state is finished completely, hook and then event, before the new one starts; the
    // services follow the body.
    EXPECT_THAT(Lines(), testing::ElementsAre("print Transitioning from state 'idle' to 'spin'", "end idle before spin",
                                              "event Mainidle:End from spin", "start spin after idle", "event Mainspin:Start", "body spin",
                                              "special 1", "flyups", "event Tick"));
    EXPECT_EQ(game.MainUtility->timer, 6);
    // The change to spin also readies the shadow states for another round: the inserted state is
    // no longer complete, and both iterators go back to 1, the first index of these lists.
    EXPECT_FALSE(bigWin.Complete);
    EXPECT_EQ(idle.PreShadowIter, 1);
    EXPECT_EQ(spin.ShadowIter, 1);

    Lines().clear();
    idle.PreShadowStates.clear();
    // With tracing off the "Transitioning" line disappears. Nothing listens for Mainspin:End, so
    // the end of spin leaves just its hook's line.
    game.Debug->Flags.TraceStateMachine = false;
    Ask(spin, "idle");
    Frame();
    Frame();
    EXPECT_THAT(Lines(),
                testing::ElementsAre("body spin", "special 1", "flyups", "event Tick", "end spin before idle", "start idle after spin",
                                     "event Mainidle:Start", "body idle", "special 1", "flyups", "event Tick"));
}

TEST_F(FrameTest, PassingToAnotherObjectOfTheSameNameIsNoChange) {
    State& mainSpin = AddState("spin");
    State& bonusSpin = AddState("spin", game.BonusStates);
    Ask(mainSpin, "invalid");
    Start(mainSpin);
    // Gives the machine a last state to compare with; its start lines are cleared before the part
    // that matters.
    Frame();
    Lines().clear();

    game.Stage = game.BonusStage;
    Start(bonusSpin);
    Frame();
    // The machine takes the two objects for the same state because their names match, even across
    // stages, so neither an end nor a start hook runs.
    EXPECT_THAT(Lines(), testing::ElementsAre("body spin", "special 1", "flyups", "event Tick"));
}

TEST_F(FrameTest, ACopyRunsItsParentsBodyOnItselfAndTheServicesOnceMore) {
    State& base = AddState("spin");
    AddState("next");
    const Ref<State> copy = extendWithId("spin", game.MainStates["spin"], "family");
    // Calling the parent runs its whole step on the copy, body and services; the copy's own step
    // then runs the services again.
    copy->exec = [](State& self) {
        Note(self.game, "family");
        return self.Parent("family").CallFor(self);
    };
    Ask(*copy, "next");
    // The two plans differ to show whose data the parent's body reads: the answer "next" can come
    // only from the copy's plan.
    Ask(base, "invalid");
    game.MainStates["spin"] = copy;
    Start(*copy);

    EXPECT_EQ(Frame(), "next");
    // The enduring event falls due again only once the clock moves on.
    EXPECT_THAT(Lines(), testing::ElementsAre("start spin after nothing", "family", "body spin", "special 1", "flyups", "event Tick",
                                              "special 1", "flyups"));
}

// The older generation runs the services before the body, and resolves every name to idle.
Ref<State> StepServicesFirst(StateMachine& self, State& called, State& running) {
    self.game.specialFunction->Update();
    // This replacement keeps lastState up to date itself, since it stands in for the whole step.
    self.lastState = running;
    // The body is taken from `called` but acts on `running`, which need not be the same object.
    return called.exec.Get()(running);
}

Ref<State> AlwaysIdle(State& self, std::string_view) {
    return self.game.MainStates.Find("idle");
}

TEST_F(FrameTest, AnotherBaseLayerMayReplaceTheStepAndThePlainResolution) {
    game.SlotState->Step = StepServicesFirst;
    // Both replacements are made before the states. In the SkipBonus test below, a state made
    // earlier does not take up a shared resolution that is set later.
    game.SlotState->DeriveNextState = AlwaysIdle;
    State& spin = AddState("spin");
    AddState("idle");
    Ask(spin, "winCycle");
    Start(spin);
    EXPECT_EQ(Frame(), "idle");
    // No start hook, fly-ups or Tick appear, because the replaced step runs nothing beyond the
    // special functions and the body.
    EXPECT_THAT(Lines(), testing::ElementsAre("special 1", "body spin"));
}

// Stays without noting anything: AskForPlan would append to the trail, and that allocates.
Ref<State> Stay(State& self) {
    return self.DeriveNextState("invalid");
}

TEST_F(StatesTest, AFrameInWhichNothingChangesAllocatesNothing) {
    State& idle = AddState("idle");
    idle.exec = Stay;
    game.specialFunction->AddSpecialFunction(game.Make<SpecialFunction>());
    game.Event->TriggerDelayedEvent("Later", true, 100);
    Start(idle);
    // The first frame runs the start hook, which writes to the trail, so it has to be over before
    // counting begins.
    Frame();

    const CountedAllocations allocations;
    // Frame returns the name as a std::string. "idle" is short enough for the usual inline buffer;
    // a long name would add allocations of its own.
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_EQ(allocations.count(), 0);
}

struct Resolution {
    std::string_view stage;
    std::string_view request;
    State* expected;
};

TEST_F(StatesTest, NamesResolveInTheStageThenTheTransitionsThenTheMainStates) {
    State& bonusIdle = AddState("idle", game.BonusStates);
    State& bonusSpin = AddState("spin", game.BonusStates);
    // Empties the bonus stage's own entry, so that a request for winCycle falls through to the
    // main table.
    game.BonusStates.winCycle = nullptr;
    // A rival for the bonus spin: if the main table were searched first, this state would be the
    // answer.
    AddState("spin");
    State& mainWinCycle = AddState("winCycle");
    const Ref<State> retrigger = game.Make<State>("Retrigger");
    game.TransitionStates.Add(retrigger);
    game.Stage = game.BonusStage;

    for (const Resolution& resolution : {Resolution{"Bonus", "invalid", &bonusIdle},
                                         {"Bonus", "idle", &bonusIdle},
                                         {"Bonus", "spin", &bonusSpin},
                                         {"Bonus", "Retrigger", retrigger.get()},
                                         {"Bonus", "winCycle", &mainWinCycle}})
        EXPECT_EQ(bonusIdle.DeriveNextState(resolution.request).get(), resolution.expected) << resolution.request;

    // While this flag is set, a request for another state is answered with the asking state
    // itself.
    bonusIdle.WaitForShadowState = true;
    EXPECT_EQ(bonusIdle.DeriveNextState("spin").get(), &bonusIdle);
    bonusIdle.WaitForShadowState = false;

    // A failed resolution gives an empty reference and a printed message instead of throwing. An
    // unknown name is printed along with its stage; an empty one is not.
    EXPECT_FALSE(bonusIdle.DeriveNextState("nowhere"));
    EXPECT_FALSE(bonusIdle.DeriveNextState(""));
    EXPECT_THAT(testHost.printed,
                testing::ElementsAre("Returning nil state from idle!", "Stage - Bonus, State - nowhere", "Returning nil state from idle!"));
}

// A state that stays asks for its own name every frame; what stands under the name, and the stage, may change between two.
TEST_F(StatesTest, AStayingStateIsFoundAfreshWhenItsNameOrItsStageChanges) {
    // Held here too, since the table lets it go when another state takes its name.
    const Ref<State> bonusIdle(AddState("idle", game.BonusStates));
    State& bonusSpin = AddState("spin", game.BonusStates);
    State& mainIdle = AddState("idle");
    const Ref<State> other = game.Make<State>("idle");
    game.Stage = game.BonusStage;
    struct Step {
        std::function<void()> change;
        std::string_view request;
        State* expected;
    };
    // The steps build on each other, and the same object asks throughout, so an answer remembered
    // from an earlier step would show up. When the bonus slot is emptied, "invalid" still means
    // "idle" and finds the main one; putting the state back makes it the answer again.
    const Step steps[] = {
        {[] {}, "invalid", bonusIdle.get()},
        {[] {}, "spin", &bonusSpin},
        {[] {}, "invalid", bonusIdle.get()},
        {[&] { game.BonusStates["idle"] = other; }, "invalid", other.get()},
        {[&] { game.BonusStates["idle"] = Ref<State>(); }, "invalid", &mainIdle},
        {[&] { game.BonusStates["idle"] = bonusIdle; }, "invalid", bonusIdle.get()},
        {[&] { game.Stage = game.MainStage; }, "invalid", &mainIdle},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(bonusIdle->DeriveNextState(step.request).get(), step.expected) << (&step - steps);
    }
}

// Reads the machine's hook at each call, so a resolution that is set after the state was made
// still reaches it.
Ref<State> ThroughTheSharedResolution(State& self, std::string_view name) {
    return self.game.SlotState->DeriveNextState(self, name);
}

std::string LeaveForBonusComplete(Game&, std::string_view current, std::string_view next) {
    return current == "Bonus" && next == "Main" ? "BonusComplete" : "";
}

TEST_F(StatesTest, SkipBonusLeavesOnceAndPutsThePlainResolutionBack) {
    State& own = AddState("idle", game.BonusStates);
    State& spin = AddState("spin", game.BonusStates);
    spin.DeriveNextState = ThroughTheSharedResolution;
    State& winCycle = AddState("winCycle", game.BonusStates);
    const Ref<State> bonusComplete = game.Make<State>("BonusComplete");
    game.TransitionStates.Add(bonusComplete);
    game.TransitionLookup = LeaveForBonusComplete;
    game.Stage = game.BonusStage;
    StateMachine& machine = *game.SlotState;

    machine.DeriveNextState = machine.SkipBonus;
    // This state does not go through the machine's hook, so it resolves plainly and leaves the
    // pending skip in place for spin.
    EXPECT_EQ(own.DeriveNextState("winCycle").get(), &winCycle);
    // The request for winCycle is diverted to the transition state once; the same request on the
    // next line resolves plainly again.
    EXPECT_EQ(spin.DeriveNextState("winCycle"), bonusComplete);
    EXPECT_EQ(spin.DeriveNextState("winCycle").get(), &winCycle);

    game.TransitionLookup.Clear();
    machine.DeriveNextState = machine.SkipBonus;
    EXPECT_EQ(spin.DeriveNextState("invalid").get(), &spin);
    // Set again, because the request before it has already put the plain resolution back.
    machine.DeriveNextState = machine.SkipBonus;
    EXPECT_FALSE(spin.DeriveNextState("nowhere"));
    EXPECT_THAT(testHost.printed, testing::ElementsAre("Returning nil state from spin!"));
}

// Takes the name by value: a coroutine keeps its parameters across suspensions, and a view of the
// caller's temporary string would dangle after the first one. With 3 frames it notes "1", "2" and
// "done", one line per resumption.
Routine Counting(Game& game, std::string name, int frames) {
    for (int frame = 1; frame < frames; ++frame) {
        Note(game, Cat(name, " ", frame));
        co_await NextFrame;
    }
    Note(game, Cat(name, " done"));
}

// Suspends once before failing, so the error arises while a later frame resumes the routine and
// not while it starts.
Routine Failing(Game&) {
    co_await NextFrame;
    Fail("the overlay has no movie");
}

TEST_F(StatesTest, RoutinesHoldTheirStateUntilTheLastHasFinished) {
    State& animate = AddState("animate");
    AddState("winCycle");
    Ask(animate, "winCycle");
    // CoRoutineHandle is given no state; the routines belong to the current one, so animate has to
    // be started first.
    Start(animate);
    CoRoutineHandle(game, Counting(game, "short", 3));
    CoRoutineHandle(game, Counting(game, "long", 5));
    CoRoutineHandle(game, Failing(game));

    std::vector<std::string> frames;
    // The long routine notes 1 to 4 in the first four frames and finishes in the fifth. That frame
    // still began with a live routine, so the sixth is the first that may leave.
    for (int frame = 1; frame <= 6; ++frame) frames.push_back(Frame());
    EXPECT_THAT(frames, testing::ElementsAre("animate", "animate", "animate", "animate", "animate", "winCycle"));
    EXPECT_THAT(Lines(), testing::IsSupersetOf({"short 2", "short done", "long 4", "long done"}));
    // The failed routine counts as finished, and nothing says so.
    EXPECT_THAT(testHost.printed, testing::Each(testing::Not(testing::HasSubstr("the overlay has no movie"))));
    EXPECT_FALSE(game.SlotState->HasRoutines(animate));
}

TEST_F(StatesTest, LeavingAStateDropsItsRoutines) {
    State& animate = AddState("animate");
    State& winCycle = AddState("winCycle");
    Ask(animate, "winCycle");
    Start(animate);
    CoRoutineHandle(game, Counting(game, "overlay", 100));
    Frame();
    // Replaces the current state directly, without asking animate, so its live routine cannot hold
    // it back. The routine is dropped when the next frame carries out the change.
    Start(winCycle);
    Frame();
    EXPECT_FALSE(game.SlotState->HasRoutines(animate));

    Start(animate);
    // Nothing holds animate on its return: had the old routine survived, this frame would have
    // answered "animate".
    EXPECT_EQ(Frame(), "winCycle");
    EXPECT_THAT(Lines(), testing::Not(testing::Contains("overlay 2")));
}

// A body that attaches a routine on its first frame, then asks for its plan.
Ref<State> AttachOnce(State& self) {
    // The flag is kept per state and starts out false, so the exchange attaches the routine on the
    // first run of the body and never again.
    if (!std::exchange(self.Ext<bool>(), true)) CoRoutineHandle(self.game, Counting(self.game, Cat("beside ", self.Name), 2));
    return AskForPlan(self);
}

TEST_F(StatesTest, ARoutineThatTheBodyAttachesStartsOnTheNextFrame) {
    State& animate = AddState("animate");
    State& bell = AddState("bell");
    AddState("winCycle");
    animate.exec = AttachOnce;
    bell.exec = AttachOnce;
    Start(animate);
    EXPECT_EQ(Frame(), "animate");
    EXPECT_THAT(Lines(), testing::ElementsAre("start animate after nothing", "body animate"));
    Lines().clear();
    EXPECT_EQ(Frame(), "animate");
    Ask(animate, "winCycle");
    EXPECT_EQ(Frame(), "animate") << "the routine was alive as this frame began";
    EXPECT_EQ(Frame(), "winCycle");
    // Within a frame the routine resumes after the body. It finishes in the third frame, and only
    // the fourth, which begins without it, follows the plan.
    EXPECT_THAT(Lines(), testing::ElementsAre("body animate", "beside animate 1", "body animate", "beside animate done", "body animate"));

    // A body that attaches a routine and leaves drops it unrun.
    Lines().clear();
    Ask(bell, "winCycle");
    Start(bell);
    // No routine was alive as this frame began, so the body's request is granted although it has
    // just attached one. The frame after it carries out the change and drops the routine.
    EXPECT_EQ(Frame(), "winCycle");
    Frame();
    EXPECT_FALSE(game.SlotState->HasRoutines(bell));
    EXPECT_THAT(Lines(), testing::Not(testing::Contains("beside bell 1")));
}

TEST_F(StatesTest, TheFrameOfACompletedSpinIsScrapedOnce) {
    TestDeveloper developer{testHost.log};
    testHost.host.developer = &developer;
    Start(AddState("idle"));
    game.SpinComplete = true;
    Frame();
    EXPECT_TRUE(testHost.log.Starting("StartDataScrape").empty());

    game.ShouldSlamEverything = true;
    Frame();
    game.SpinComplete = true;
    Frame();
    // Two frames run with the slam switch on, yet the log holds a single scrape, and the last
    // frame leaves SpinComplete set.
    EXPECT_THAT(testHost.log.Starting("StartDataScrape"), testing::ElementsAre("StartDataScrape idle"));
    EXPECT_TRUE(game.FrameScraped);
    EXPECT_TRUE(game.SpinComplete);
}

TEST_F(StatesTest, GameStateNamesComeFromTheMainTableThenTheBonusTable) {
    State& spin = AddState("spin");
    State& freeSpins = AddState("freeSpins", game.BonusStates);
    const Ref<State> loose = game.Make<State>("loose");
    EXPECT_EQ(GetCurrentStateName(game, &spin), "spin");
    EXPECT_EQ(GetCurrentStateName(game, &freeSpins), "freeSpins");
    // One state under a name in each table answers with its main one.
    game.BonusStates.Slot<State>("bonusSpin") = Ref<State>(spin);
    EXPECT_EQ(GetCurrentStateName(game, &spin), "spin");
    // A state that stands in neither table, like no state at all, is reported as "idle", whatever
    // its own name.
    EXPECT_EQ(GetCurrentStateName(game, loose.get()), "idle");
    EXPECT_EQ(GetCurrentStateName(game, nullptr), "idle");
}

TEST_F(StatesTest, AStateMayStandUnderTwoNamesAndInBothTables) {
    State& spin = AddState("spin");
    game.MainStates["respin"] = game.MainStates["spin"];
    game.BonusStates["spin"] = game.MainStates["spin"];
    spin.ShadowIter = 2;
    // Both tables refer to one object, so a write through one name shows under the others.
    EXPECT_EQ(game.BonusStates.Find("spin")->ShadowIter, 2);
    // The answer is a key of the table and not the name that the state was made with.
    EXPECT_EQ(game.MainStates.NameOf(spin), "respin");

    // Empties this one name; the state lives on under its other names.
    game.MainStates["respin"] = nullptr;
    EXPECT_FALSE(game.MainStates.Find("respin"));
    EXPECT_EQ(game.MainStates.Find("spin").get(), &spin);
    // The type asked of a slot is checked when it is used: a plain State does not pass for an
    // InsertedState.
    EXPECT_THAT([&] { game.MainStates.Slot<InsertedState>("spin")->Complete = true; },
                testing::ThrowsMessage<Error>(testing::HasSubstr("a State is used as a InsertedState")));
    // Find answers an empty name with an empty reference, whereas using the slot throws an error
    // that gives the name.
    EXPECT_THAT([&] { (void)game.MainStates["respin"]->Name; },
                testing::ThrowsMessage<Error>(testing::HasSubstr("there is no state \"respin\"")));
}

// Each game alternates between two states, with an event on every change, on a thread of its own.
void Play(int frames, std::vector<std::string>& lines) {
    FreshGame fresh;
    Game& game = fresh.game;
    for (const auto& [name, next] : {std::pair{"idle", "spin"}, {"spin", "idle"}}) {
        // Made without AddNotingState, whose start and end hooks would add lines to the count.
        const Ref<State> state = game.Make<State>(name);
        state->exec = AskForPlan;
        state->Ext<Plan>().next = next;
        game.MainStates.Add(state);
    }
    game.Event->Register("Mainspin:Start", NoteEvent);
    game.CurrentMainState = game.MainStates.Find("idle");
    while (frames-- > 0) host::Frame(game);
    // Copies the trail out before the game is destroyed at the end of this function.
    lines = game.Ext<Trail>().lines;
}

TEST(Games, TwoGamesRunOnTwoThreadsWithoutTouchingEachOther) {
    std::vector<std::string> short_, long_;
    // std::thread copies its arguments, so std::ref is needed for the lines to reach these
    // vectors. They are read only after both joins.
    std::thread first(Play, 10, std::ref(short_));
    std::thread second(Play, 1000, std::ref(long_));
    first.join();
    second.join();
    // Every frame notes its body, and every second one also notes the start of spin: 10 + 5 = 15,
    // and 1000 + 500 = 1500.
    EXPECT_EQ(short_.size(), 15u);
    EXPECT_EQ(long_.size(), 1500u);
    // The shorter trail has to be the beginning of the longer one, which a line from the other
    // game would upset.
    EXPECT_TRUE(std::equal(short_.begin(), short_.end(), long_.begin()));
}

}  // namespace
}  // namespace rw::test
