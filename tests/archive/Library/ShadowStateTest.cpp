// The older generation's shadow runs and inserted shadow states.
#include "archive/Archive.h"
#include "archive/Library/ShadowState.h"
#include "tests/archive/Library/OlderStates.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Drives the older shadow library in two ways and checks the trail of notes and the printed lines.
// In OlderShadowTest a run is made with Noting, which hooks the three note functions to it, and is
// then moved on by whole frames or, without a state, by events and direct updates of the special
// functions. OlderInsertTest instead boots a layer whose loaders fill the state tables and ask for
// insertions, which the boot applies; its frames then show where a state goes on to.
void NoteRunStart(ShadowEvent& self) {
    Note(self.game, "shadow start");
}
void NoteRunUpdate(ShadowEvent& self) {
    Note(self.game, "shadow update");
}
void NoteRunEnd(ShadowEvent& self) {
    Note(self.game, "shadow end");
}

bool TwoSecondsIn(ShadowEvent& self) {
    return self.game.Now() >= 2;
}

// Takes the place of NoteRunStart as the start hook, so it calls it to keep the note. The exit
// condition is set here because the library refuses one while the event has no run.
void ExitAfterTwoSeconds(ShadowEvent& self) {
    NoteRunStart(self);
    self.SetExitCondition(TwoSecondsIn);
}

struct OlderShadowTest : OlderStatesTest {
    OlderShadowStateLibrary& shadows = *game.Ext<OlderGeneration>().ShadowState;

    template <class Make>
    Ref<ShadowEvent> Noting(Make make) {
        const Ref<ShadowEvent> event = make();
        if (!event) return event;
        event->OnStateStart = NoteRunStart;
        event->OnStateUpdate = NoteRunUpdate;
        event->OnStateEnd = NoteRunEnd;
        return event;
    }
    int Entries() {
        int live = 0;
        for (const Ref<SpecialFunction>& entry : game.specialFunction->GetspecialFunctionTable()) live += entry ? 1 : 0;
        return live;
    }
};

TEST_F(OlderShadowTest, ARunBesideAStateEndsInTheFirstFrameOfTheNextAfterOneMoreUpdate) {
    State& spin = AddState("spin");
    AddState("winCycle");
    Ask(spin, "winCycle");
    Noting([&] { return shadows.StateEvent("spin", MainOnly); });
    Start(spin);
    // The body asks for winCycle in this frame, but the hooks of the change run at the start of
    // the next. The run gets its last update and its end between those hooks and the new body.
    Frame();
    EXPECT_THAT(Lines(), ElementsAre("start spin after nothing", "shadow start", "shadow update", "body spin"));
    Lines().clear();
    Frame();
    EXPECT_THAT(Lines(),
                ElementsAre("end spin before winCycle", "start winCycle after spin", "shadow update", "shadow end", "body winCycle"));
    EXPECT_EQ(Entries(), 0);
}

TEST_F(OlderShadowTest, ASynchronizedRunHoldsItsStateUntilItsExitHoldsAndThenLetsThatFramesRequestThrough) {
    State& bell = AddState("bell");
    AddState("idle");
    Ask(bell, "idle");
    const Ref<ShadowEvent> run = Noting([&] { return shadows.SynchronizedStateEvent("bell", MainOnly); });
    run->OnStateStart = ExitAfterTwoSeconds;
    Start(bell);
    // The first four frames run at 1.65, 1.75, 1.85 and 1.95, short of 2, and the fifth at 2.05
    // meets the exit condition. The start value keeps the frames well clear of 2, so rounding
    // cannot decide the outcome.
    testHost.now = 1.65;
    for (int frame = 1; frame <= 4; ++frame) EXPECT_EQ(Frame(), "bell") << frame;
    Lines().clear();
    EXPECT_EQ(Frame(), "idle");
    // The run ends before the body in the same frame, so the body's request for idle is no longer
    // held.
    EXPECT_THAT(Lines(), ElementsAre("shadow update", "shadow end", "body bell"));
    EXPECT_FALSE(bell.WaitForShadowState);

    // The win cycle alone cannot be held; the spin can.
    testHost.printed.clear();
    EXPECT_FALSE(shadows.SynchronizedStateEvent("winCycle", BothStages));
    EXPECT_THAT(testHost.printed, ElementsAre("\tWARNING: ShadowState > Cannot create a Sync-State with winCycle"));
    State& spin = AddState("spin");
    testHost.printed.clear();
    const Ref<ShadowEvent> heldSpin = shadows.SynchronizedStateEvent("spin", MainOnly);
    ASSERT_TRUE(heldSpin);
    EXPECT_TRUE(testHost.printed.empty());
    EXPECT_THAT(heldSpin->StatesToHold, ElementsAre(Ref<State>(spin)));
    testHost.printed.clear();
    EXPECT_FALSE(shadows.StateEvent("bell", {}));
    EXPECT_THAT(testHost.printed, ElementsAre("\tERROR: ShadowState > Check your State Event parameters."));
}

TEST_F(OlderShadowTest, AStartEndsTheRunBeforeOrReplacesOneNotYetStarted) {
    const Ref<ShadowEvent> run = Noting([&] { return shadows.CustomEvent("Go", "Stop"); });
    // No update lies between the two triggers, so the first run goes without a single note.
    game.Event->Trigger("Go");
    game.Event->Trigger("Go");
    EXPECT_EQ(Entries(), 1) << "the first run had not started, and leaves";
    game.specialFunction->Update();
    // The run has started by now, so this trigger ends it, which gives the end note, and puts a
    // new one in its place that has not started.
    game.Event->Trigger("Go");
    EXPECT_EQ(Entries(), 1);
    EXPECT_THAT(Lines(), ElementsAre("shadow start", "shadow update", "shadow end"));

    // The end event reaches the run that is the event's now.
    Lines().clear();
    game.Event->Trigger("Stop");
    game.specialFunction->Update();
    EXPECT_THAT(Lines(), ElementsAre("shadow start", "shadow update", "shadow end"));
    EXPECT_EQ(Entries(), 0);
}

TEST_F(OlderShadowTest, ConditionsAreSetDuringARunAndAnotherRunKeepsItsKey) {
    const Ref<ShadowEvent> first = Noting([&] { return shadows.CustomEvent("GoFirst", "StopFirst"); });
    const Ref<ShadowEvent> second = Noting([&] { return shadows.CustomEvent("GoSecond", "StopSecond"); });
    EXPECT_EQ(second->index, 2);
    // Neither event has a run yet: the exit condition is refused with two lines, and the empty
    // update condition with one.
    first->SetExitCondition(true);
    first->SetUpdateCondition({});
    EXPECT_THAT(testHost.printed, ElementsAre("\tERROR: ShadowState > Must Set Exit Condition during the life of the State",
                                              "\tShadowState > Try invoking from your OnState[...] functions",
                                              "\tERROR: ShadowState > Must set Update Condition to a function"));

    game.Event->Trigger("GoFirst");
    game.Event->Trigger("GoSecond");
    // The condition holds back the start as well as the update: the clock is short of 5, so the
    // update below notes the first run alone.
    second->SetUpdateCondition([](ShadowEvent& self) { return self.game.Now() >= 5; });
    game.specialFunction->Update();
    EXPECT_THAT(Lines(), ElementsAre("shadow start", "shadow update")) << "the second waits for its condition";
    game.Event->Trigger("StopFirst");
    game.specialFunction->Update();
    EXPECT_FALSE(first->GetSpecialFunction()) << "an ended run is no longer the event's";
    testHost.printed.clear();
    first->SetExitCondition(true);
    EXPECT_EQ(testHost.printed.size(), 2u);

    // The second run stays at key 2 although the first has left. The table counts from 1, so
    // moving up would have put it at key 1.
    EXPECT_EQ(second->key, 2);
    EXPECT_EQ(game.specialFunction->GetspecialFunctionTable()[2], second->GetSpecialFunction());
    Lines().clear();
    testHost.now = 5;
    game.Event->Trigger("StopSecond");
    game.specialFunction->Update();
    EXPECT_THAT(Lines(), ElementsAre("shadow start", "shadow update", "shadow end"));
}

// A shadow state that goes on at once to the state that was asked for.
Ref<State> Flourish(State& self) {
    Note(self.game, Cat("body ", self.Name));
    // GetNextState gives the name that the state before asked for, so the function needs an
    // InsertedState. The name is then resolved afresh, as a request of the shadow state's own.
    return self.DeriveNextState(self.As<InsertedState>().GetNextState());
}

void LoadMain(Game& game) {
    for (const std::string_view name : {"spin", "award", "show", "bell"}) {
        const Ref<State> state = game.Make<State>(name);
        state->exec = AskForPlan;
        game.MainStates.Add(state);
    }
    OlderShadowStateLibrary& shadows = *game.Ext<OlderGeneration>().ShadowState;
    // A state keeps one shadow state, so of these two the later, second, is the one that spin goes
    // on to.
    shadows.Insert("spin", MainOnly, "first", Flourish);
    shadows.Insert("spin", MainOnly, "second", Flourish);
    shadows.Insert("award", BothStages, "flourish", Flourish);
    // The loop above has made a state named bell, so this insertion is refused with the error line
    // and show gets no shadow state.
    shadows.Insert("show", MainOnly, "bell", Flourish);
    shadows.Insert("spin", BonusOnly, "chime", Flourish);
}

void LoadBonus(Game& game) {
    const Ref<State> award = game.Make<State>("award");
    award->exec = AskForPlan;
    game.BonusStates.Add(award);
}

const Module insertingMain{"tests/olderShadow", "Main", LoadMain};
const Module insertingBonus{"tests/olderShadow", "Bonus", LoadBonus};

struct OlderInsertTest : OlderStatesTest {
    OlderInsertTest() : OlderStatesTest({{"tests/olderShadow"}}) {}
    State& Main(std::string_view name) { return *game.MainStates.Find(name); }
};

TEST_F(OlderInsertTest, TheBootInstallsOneShadowStateAfterAStateAndReportsOnlyANameTaken) {
    EXPECT_THAT(Main("spin").ShadowStates, ElementsAre("second"));
    EXPECT_TRUE(game.MainStates.Find("first")) << "the earlier shadow state stays in the table by name";
    std::vector<std::string> shadowLines;
    std::ranges::copy_if(bootPrinted, std::back_inserter(shadowLines),
                         [](const std::string& line) { return Contains(line, "ShadowState"); });
    EXPECT_THAT(shadowLines,
                ElementsAre("\tERROR: ShadowState > Attempting to create a shadow state with the same name as a slotState: bell"));
    EXPECT_TRUE(Main("show").ShadowStates.empty());
    EXPECT_TRUE(Main("bell").ShadowStates.empty());
    EXPECT_FALSE(game.BonusStates.Find("chime")) << "the bonus stage has no spin to follow";
    EXPECT_EQ(game.MainStates.Find("flourish"), game.BonusStates.Find("flourish")) << "one object in both stages";

    game.Ext<OlderGeneration>().ShadowState->Insert("show", MainOnly, "late", Flourish);
    EXPECT_THAT(testHost.printed, IsEmpty()) << "a late insertion is not applied, and not reported";
    EXPECT_TRUE(Main("show").ShadowStates.empty());
}

TEST_F(OlderInsertTest, AStateGoesOnThroughItsShadowStateToWhereItAsked) {
    Ask(Main("spin"), "award");
    Ask(Main("award"), "show");
    Start(Main("spin"));
    std::vector<std::string> names;
    // Spin asks for award and gets second, which goes on to award; award asks for show and gets
    // flourish, which goes on to show.
    for (int frame = 1; frame <= 4; ++frame) names.push_back(Frame());
    EXPECT_THAT(names, ElementsAre("second", "award", "flourish", "show"));
}

}  // namespace
}  // namespace rw::test
