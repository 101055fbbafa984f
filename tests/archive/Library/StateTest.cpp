// The older generation's state step, next-state resolution, routines and special functions.
#include <stdexcept>

#include "common/Library/ShadowState.h"
#include "tests/archive/Library/OlderStates.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// Steps the older generation frame by frame and checks the order of hooks, special functions,
// delayed events and state bodies, how a requested name becomes the next state, how long routines
// hold a state, and which keys special functions get. Hooks and listeners write into the game's
// trail, which a test clears before the step it looks at. Frame returns the state that the host
// calls next, so a change asked for in one frame shows its hooks in the following one.
void NoteSpecial(SpecialFunction& self, int key) {
    Note(self.game, Cat("special ", key));
}

// The end event of the older generation carries nothing.
void NoteEnded(Game& game, const EventArgs& event) {
    // A parameter would lengthen the line, so the plain event line expected below also shows that
    // p1 is absent.
    Note(game, Cat("event ", event.name, event.p1.IsAbsent() ? "" : " with a parameter"));
}

struct OlderFrameTest : OlderStatesTest {
    OlderFrameTest() {
        const Ref<SpecialFunction> entry = game.Make<SpecialFunction>();
        entry->func = NoteSpecial;
        game.specialFunction->AddSpecialFunction(entry);
        Listen("Tick");
        game.Event->TriggerOnCondition("Tick", true, 0, true);
        // Starting at 1 tells a timer set from the clock from one left at 0.
        testHost.now = 1;
        Lines().clear();
    }
};

TEST_F(OlderFrameTest, TheSpecialsAndDelayedEventsComeBeforeTheBodyAndTheEndEventCarriesNothing) {
    State& idle = AddState("idle");
    AddState("spin");
    Ask(idle, "spin");
    Listen("Mainidle:Start");
    Listen("Mainspin:Start");
    game.Event->Register("Mainidle:End", NoteEnded);
    Start(idle);

    EXPECT_EQ(Frame(), "spin");
    EXPECT_THAT(Lines(), ElementsAre("start idle after nothing", "event Mainidle:Start", "special 1", "event Tick", "body idle"));
    EXPECT_EQ(game.MainUtility->timer, 1);

    Lines().clear();
    testHost.printed.clear();
    EXPECT_EQ(Frame(), "spin");
    EXPECT_THAT(Lines(), ElementsAre("end idle before spin", "event Mainidle:End", "start spin after idle", "event Mainspin:Start",
                                     "special 1", "event Tick", "body spin"));
    // Spin starts one frame later, at 1 + 0.1, and the timer takes the clock at that start; the
    // third frame, at 1.2, leaves it alone.
    EXPECT_DOUBLE_EQ(game.MainUtility->timer, 1.1);
    EXPECT_THAT(testHost.printed, testing::IsEmpty()) << "the trace starts off";

    // Staying runs no hooks and leaves the timer.
    Lines().clear();
    EXPECT_EQ(Frame(), "spin");
    EXPECT_THAT(Lines(), ElementsAre("special 1", "event Tick", "body spin"));
    EXPECT_DOUBLE_EQ(game.MainUtility->timer, 1.1);
}

struct OlderResolutionTest : OlderStatesTest {
    State& spin = AddState("spin");
    State& winCycle = AddState("winCycle");
    State& idle = AddState("idle");
    InsertedState& bigWin = AddState<InsertedState>("bigWin", game.MainStates);

    // Linked by hand, as no insertion is made here; the stage's own table still has to hold bigWin
    // for the link to count.
    OlderResolutionTest() { spin.ShadowStates = {"bigWin"}; }
    std::string Next(State& state, std::string_view name) {
        const Ref<State> next = state.DeriveNextState(name);
        return next ? next->Name : "none";
    }
};

TEST_F(OlderResolutionTest, ARequestToLeaveGoesThroughTheOneShadowStateOfTheStage) {
    EXPECT_EQ(Next(spin, "invalid"), "spin");
    EXPECT_EQ(Next(spin, "spin"), "spin");
    EXPECT_EQ(Next(spin, "winCycle"), "bigWin");
    EXPECT_EQ(bigWin.afterState, "winCycle");
    spin.WaitForShadowState = true;
    EXPECT_EQ(Next(spin, "idle"), "spin");
    spin.WaitForShadowState = false;

    // On the bonus stage the shadow state, inserted for the main stage, is not there; bonus states come before main ones.
    game.Stage = game.BonusStage;
    AddState("winCycle", game.BonusStates);
    bigWin.afterState.clear();
    EXPECT_EQ(Next(spin, "winCycle"), "winCycle");
    // Both tables hold a winCycle, so the name alone would not tell them apart; the objects are
    // compared.
    EXPECT_EQ(spin.DeriveNextState("winCycle").get(), game.BonusStates.Find("winCycle").get());
    EXPECT_EQ(Next(winCycle, "spin"), "spin") << "a stage without a spin of its own takes the main one";
    EXPECT_EQ(bigWin.afterState, "");
}

TEST_F(OlderResolutionTest, AnUnknownNameIsOneLineAndTheGameStaysInTheState) {
    Ask(idle, "nowhere");
    Start(idle);
    testHost.printed.clear();
    EXPECT_EQ(Frame(), "idle");
    EXPECT_EQ(Frame(), "idle");
    EXPECT_THAT(testHost.printed, ElementsAre("Returning nil state from idle!", "Returning nil state from idle!"));
}

TEST_F(OlderResolutionTest, TheBonusSkipPutsTheOlderResolutionBack) {
    game.SlotState->DeriveNextState = game.SlotState->SkipBonus;
    // This one call goes through the skip, and the calls after it find the older resolution in its
    // place again.
    EXPECT_EQ(game.SlotState->DeriveNextState(idle, "invalid")->Name, "idle");
    // The plain resolution again: a shadow state takes the request, and an unknown name is one line.
    EXPECT_EQ(game.SlotState->DeriveNextState(spin, "winCycle")->Name, "bigWin");
    testHost.printed.clear();
    EXPECT_FALSE(game.SlotState->DeriveNextState(idle, "nowhere"));
    EXPECT_THAT(testHost.printed, ElementsAre("Returning nil state from idle!"));
}

// Awaits one time fewer than resumes: Pauses(3) waits twice and ends on its third resume, and
// Pauses(1) does not wait.
Routine Pauses(int resumes) {
    for (int resume = 1; resume < resumes; ++resume) co_await NextFrame;
}

Routine Fails() {
    co_await NextFrame;
    throw std::runtime_error("no such movie");
}

TEST_F(OlderStatesTest, RoutinesHoldTheirStateUntilTheLastHasFinished) {
    State& spin = AddState("spin");
    AddState("idle");
    Ask(spin, "idle");
    Start(spin);
    // Pauses(5) is the longest of the three and holds spin for five frames; the sixth lets the
    // request for idle through.
    CoRoutineHandle(game, Pauses(3));
    CoRoutineHandle(game, Pauses(5));
    CoRoutineHandle(game, Fails());
    std::vector<std::string> names;
    for (int frame = 1; frame <= 6; ++frame) names.push_back(Frame());
    EXPECT_THAT(names, ElementsAre("spin", "spin", "spin", "spin", "spin", "idle"));
    // The failed task counts as finished, and nothing says so.
    EXPECT_THAT(testHost.printed, testing::Each(testing::Not(testing::HasSubstr("no such movie"))));
}

struct Reached {
    std::vector<int> keys;
};

// The bool is there for the signature of UpdateCondition; func is called without it, hence the
// lambda below that fills it in.
void NoteKey(SpecialFunction& self, int key, bool) {
    self.game.Ext<Reached>().keys.push_back(key);
}

TEST_F(OlderStatesTest, ASpecialFunctionKeepsItsKeyWhileAnotherLeaves) {
    SpecialFunctions& specials = *game.specialFunction;
    std::vector<Ref<SpecialFunction>> entries;
    for (int made = 1; made <= 2; ++made) {
        entries.push_back(game.Make<SpecialFunction>());
        entries.back()->func = [](SpecialFunction& self, int key) { NoteKey(self, key, true); };
        entries.back()->UpdateCondition = NoteKey;
        EXPECT_EQ(specials.AddSpecialFunction(entries.back()), made);
    }
    // Had the second entry moved up, the calls below would note key 1; they note 2 twice, once
    // from the condition and once from the update.
    specials.RemoveSpecialFunctionByKey(1);
    specials.UpdateCondition(2, true);
    specials.Update();
    EXPECT_THAT(game.Ext<Reached>().keys, ElementsAre(2, 2));

    // An emptied list starts its keys again.
    specials.RemoveSpecialFunction(entries[1]);
    specials.Update();
    EXPECT_EQ(specials.AddSpecialFunction(entries[0]), 1);
}

}  // namespace
}  // namespace rw::test
