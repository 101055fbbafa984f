/*
 * Tests states and events that are inserted around a game's ordinary states without those states
 * knowing of them. Inserted states are registered as templates, copied into the stages at boot,
 * and then slipped in when one state asks for the next. Shadow events run beside a state, stepping
 * after its body in the same frame, until their exit condition, their state's end or a stop event
 * ends them. Most checks read the shared list of noted lines, so the order of notes is what is
 * being tested. Insertions have to be made before Boot, which installs them.
 */
#include "common/Library/ShadowState.h"
#include "tests/common/Library/States.h"

namespace rw::test {
namespace {

// Presents for one frame, then goes on.
Ref<State> Present(InsertedState& self) {
    Note(self.game, Cat("present ", self.Name));
    // GetNextState finishes this state and names its destination; DeriveNextState may still put
    // another inserted state before that destination, which is how "first" leads on to "second".
    return self.DeriveNextState(self.GetNextState());
}

bool Accept(InsertedState& self, std::string_view wouldBeNextState) {
    // The note shows what the condition was told. A before-state is asked with an empty name,
    // hence the bare "ask before " that a test looks for.
    Note(self.game, Cat("ask ", self.Name, " ", wouldBeNextState));
    return true;
}

bool Refuse(InsertedState& self, std::string_view wouldBeNextState) {
    // Called for its note; its answer is dropped.
    Accept(self, wouldBeNextState);
    return false;
}

struct ShadowStateTest : StatesTest {
    ShadowStateLibrary& library = *game.ShadowState;

    ShadowStateTest() {
        // The game booted as it loaded. These tests ask for their insertions afterwards, as modules would have before the
        // boot, and then boot it as it would have.
        library.installed = false;
        // Bonus gets no "animate", so insertions around that state are made for Main.
        for (const char* name : {"idle", "spin", "animate", "winCycle"}) AddState(name);
        for (const char* name : {"idle", "spin", "winCycle"}) AddState(name, game.BonusStates);
    }

    // The game booted as it loaded; these tests install what they insert as if it booted now.
    void Boot() {
        // Without this the boot event would install nothing, since the library installs its
        // insertions once.
        library.installed = false;
        game.Event->Trigger("JustBootedUp");
    }
    // The name must be one that was added, as the slot is dereferenced unchecked.
    State& Main(std::string_view name) { return *game.MainStates[name]; }
    // The names of the states that the host calls on the next frames.
    std::vector<std::string> Frames(int count) {
        std::vector<std::string> names;
        while (count-- > 0) names.push_back(Frame());
        return names;
    }
};

TEST_F(ShadowStateTest, AfterStatesAreTriedInTurnThenBeforeStatesThenTheTarget) {
    // The order of insertion is the order of asking, so the refusing state has to come first to
    // show that a refusal passes the turn on.
    library.InsertAfter({"spin"}, MainOnly, "refused", Present)->EntryCondition = Refuse;
    library.InsertAfter({"spin"}, MainOnly, "first", Present)->EntryCondition = Accept;
    library.InsertAfter({"spin"}, MainOnly, "second", Present)->EntryCondition = Accept;
    library.InsertBefore({"winCycle"}, MainOnly, "before", Present)->EntryCondition = Accept;
    Boot();
    Ask(Main("spin"), "winCycle");
    Start(Main("spin"));

    EXPECT_THAT(Frames(5), testing::ElementsAre("first", "second", "before", "winCycle", "winCycle"));
    EXPECT_THAT(Lines(), testing::IsSupersetOf({"ask refused winCycle", "ask first winCycle", "ask second winCycle", "ask before "}));
    // "refused" is not asked again when "first" and "second" go on: one visit to spin asks it
    // once.
    EXPECT_EQ(std::ranges::count(Lines(), "ask refused winCycle"), 1);
    // An inserted state remembers the destination it interrupted, and below also the state it was
    // inserted after.
    EXPECT_EQ(game.MainStates.Slot<InsertedState>("first")->afterState, "winCycle");
    EXPECT_EQ(game.MainStates.Slot<InsertedState>("second")->parentState, "spin");

    // Entering spin anew asks its after-states again.
    Lines().clear();
    Ask(Main("winCycle"), "spin");
    EXPECT_THAT(Frames(2), testing::ElementsAre("spin", "first"));
    EXPECT_EQ(std::ranges::count(Lines(), "ask refused winCycle"), 1);
}

TEST_F(ShadowStateTest, ABeforeStateRunsOnceUntilItsTargetHasBeenLeft) {
    library.InsertBefore({"animate"}, MainOnly, "bigWin", Present);
    Boot();
    Ask(Main("spin"), "animate");
    Ask(Main("animate"), "idle");
    Ask(Main("idle"), "animate");
    Start(Main("spin"));
    // bigWin comes up again in the second round, after animate has been left for idle; without an
    // entry condition it simply enters.
    EXPECT_THAT(Frames(6), testing::ElementsAre("bigWin", "animate", "idle", "bigWin", "animate", "idle"));

    EXPECT_TRUE(game.MainStates.Slot<InsertedState>("bigWin")->Complete);
    // While bigWin is Complete, a request for animate gives animate itself. Otherwise bigWin would
    // lead back to bigWin and the target would never be reached.
    EXPECT_EQ(Main("idle").DeriveNextState("animate").get(), &Main("animate"));
}

// The award parsing that the spin put off.
std::string PutOffStep(Game& game) {
    Note(game, "put-off step");
    return "animate";
}

// The step that the state before put off runs once, when the inserted state finishes, and names the state to go to; the next
// time the inserted state finishes, it goes where it was asked to.
TEST_F(ShadowStateTest, APutOffStepRunsOnceWhenTheInsertedStateFinishes) {
    library.InsertAfter({"spin"}, MainOnly, "jackpot", Present);
    Boot();
    InsertedState& jackpot = *game.MainStates.Slot<InsertedState>("jackpot");
    jackpot.afterState = "winCycle";
    jackpot.afterFunctor = PutOffStep;
    // The put-off step's answer wins over afterState: "animate" comes back although "winCycle" was
    // set.
    EXPECT_EQ(jackpot.GetNextState(), "animate");
    EXPECT_TRUE(jackpot.Complete);
    EXPECT_FALSE(jackpot.afterFunctor);

    jackpot.afterState = "winCycle";
    EXPECT_EQ(jackpot.GetNextState(), "winCycle");
    EXPECT_EQ(std::ranges::count(Lines(), "put-off step"), 1);
}

TEST_F(ShadowStateTest, EachStageGetsItsOwnCopyOfTheTemplateAsItWasAtBoot) {
    const Ref<InsertedState> progressive = library.InsertAfter({"idle", "spin"}, BothStages, "Progressive", Present);
    // Written to the template before boot, so the copies carry it; the write after boot below
    // reaches neither copy.
    progressive->afterState = "set before boot";
    library.InsertAfter({"spin"}, MainOnly, "idle", Present);
    Boot();
    progressive->afterState = "set after boot";
    library.InsertAfter({"spin"}, MainOnly, "late", Present);
    // A second boot event without clearing installed adds nothing, so "late" never becomes a
    // state.
    game.Event->Trigger("JustBootedUp");

    InsertedState& main = *game.MainStates.Slot<InsertedState>("Progressive");
    InsertedState& bonus = *game.BonusStates.Slot<InsertedState>("Progressive");
    EXPECT_NE(&main, &bonus);
    EXPECT_NE(&main, progressive.get());
    EXPECT_EQ(game.ShadowStates.at("Progressive").get(), progressive.get());
    EXPECT_EQ(bonus.afterState, "set before boot");
    // The insertion named idle and spin, and the stage's one copy holds the last of them as its
    // parent.
    EXPECT_EQ(main.parentState, "spin");
    EXPECT_THAT(Main("idle").ShadowStates, testing::ElementsAre("Progressive"));
    // Finishing the Main copy must leave the Bonus copy untouched, as each keeps its own progress.
    main.GetNextState();
    EXPECT_TRUE(main.Complete);
    EXPECT_FALSE(bonus.Complete);

    // The insertion named "idle" collides with a real state. It is refused with a printed error
    // and the real state stays.
    EXPECT_FALSE(Main("idle").isShadowState);
    EXPECT_FALSE(game.MainStates.Find("late"));
    EXPECT_THAT(testHost.printed,
                testing::Contains("\tERROR: ShadowState > Attempting to create a shadow state with the same name as a slotState: idle"));
}

// Counts the frames of a run, and ends it after the second.
struct Overlay : Kind<Overlay, ShadowEvent> {
    using Kind::Kind;
    // No handler here sets this back, so a second run of the same overlay counts on from the
    // first.
    int frames = 0;
};

bool SecondFrameDone(Overlay& self) {
    return self.frames >= 2;
}

void OverlayStart(Overlay& self) {
    Note(self.game, "overlay start");
    // An exit condition is accepted only during a run, so it is set here and not where the overlay
    // is made.
    self.SetExitCondition(SecondFrameDone);
}

void OverlayUpdate(Overlay& self) {
    Note(self.game, Cat("overlay update ", ++self.frames));
}

void OverlayEnd(Overlay& self) {
    Note(self.game, "overlay end");
}

// Call this before the run starts; OverlayStart would otherwise not be there to set the exit
// condition.
template <class Slot>
void Watch(const Slot& overlay) {
    overlay->OnStateStart = OverlayStart;
    overlay->OnStateUpdate = OverlayUpdate;
    overlay->OnStateEnd = OverlayEnd;
}

TEST_F(ShadowStateTest, ASynchronizedEventHoldsItsStateUntilItsRunHasEnded) {
    const Ref<Overlay> overlay = library.SynchronizedStateEvent<Overlay>("animate", MainOnly);
    Watch(overlay);
    Ask(Main("animate"), "winCycle");
    Start(Main("animate"));
    // The third step finds two frames counted and ends the run, but animate's body has already
    // answered for that frame. The state is therefore free to leave on the fourth.
    EXPECT_THAT(Frames(4), testing::ElementsAre("animate", "animate", "animate", "winCycle"));
    EXPECT_THAT(Lines(), testing::IsSupersetOf({"overlay start", "overlay update 2", "overlay end"}));
    EXPECT_FALSE(Main("animate").WaitForShadowState);
}

TEST_F(ShadowStateTest, AStateEventEndsOnItsExitConditionAndAgainWithItsState) {
    const Ref<Overlay> overlay = library.StateEvent<Overlay>("animate", MainOnly);
    Watch(overlay);
    Start(Main("animate"));
    // The overlay updates in the first two frames and ends in the third; the other two show that
    // it does not start again while its state goes on.
    Frames(5);
    Ask(Main("animate"), "winCycle");
    Frames(2);
    // The overlay's end is noted twice: once for its exit condition and once when animate ends,
    // even though no run was left.
    EXPECT_THAT(Lines(),
                testing::ElementsAre("start animate after nothing", "body animate", "overlay start", "overlay update 1", "body animate",
                                     "overlay update 2", "body animate", "overlay end", "body animate", "body animate", "body animate",
                                     "end animate before winCycle", "overlay end", "start winCycle after animate", "body winCycle"));
}

TEST_F(ShadowStateTest, ACustomEventStartedAgainEndsItsRunFirst) {
    const Ref<Overlay> overlay = library.CustomEvent<Overlay>("Go", "Stop");
    Watch(overlay);
    Start(Main("idle"));
    game.Event->Trigger("Go");
    Frame();
    // The old run ends at the trigger itself, before the next body; the new one starts in the
    // following frame. Its update is numbered 2 because the count carries over.
    game.Event->Trigger("Go");
    Frame();
    EXPECT_THAT(Lines(), testing::ElementsAre("start idle after nothing", "body idle", "overlay start", "overlay update 1", "overlay end",
                                              "body idle", "overlay start", "overlay update 2"));
    // An event's index is its place in the library's list counted from 1, so the newest one's
    // index equals the size.
    EXPECT_EQ(overlay->index, library.Events.size());

    Lines().clear();
    game.Event->Trigger("Go");
    // The new run is held back and never notes a start, yet Stop still notes its end.
    overlay->SetUpdateCondition([](ShadowEvent&) { return false; });
    Frames(2);
    game.Event->Trigger("Stop");
    EXPECT_THAT(Lines(), testing::ElementsAre("overlay end", "body idle", "body idle", "overlay end"));
}

// A run that its condition held back is dropped by a new start, so it cannot step later beside the new run, where nothing
// would end it.
TEST_F(ShadowStateTest, ARunThatNeverSteppedIsDroppedByANewStart) {
    static bool open;
    // The lambda has no captures and so needs a static, which keeps its value between runs of the
    // test and has to be set again.
    open = false;
    const Ref<Overlay> overlay = library.CustomEvent<Overlay>("Go", "Stop");
    Watch(overlay);
    Start(Main("idle"));
    game.Event->Trigger("Go");
    overlay->SetUpdateCondition([](ShadowEvent&) { return open; });
    Frame();
    // The first run never stepped, so it is dropped without an end note. Opening the condition
    // then yields one start and not two.
    game.Event->Trigger("Go");
    open = true;
    Frames(2);
    game.Event->Trigger("Stop");
    EXPECT_THAT(Lines(), testing::ElementsAre("start idle after nothing", "body idle", "body idle", "overlay start", "overlay update 1",
                                              "body idle", "overlay update 2", "overlay end"));
}

TEST_F(ShadowStateTest, WrongParametersPrintAndChangeNothing) {
    // A call with wrong parameters hands back an empty reference, so a caller has to check before
    // using it.
    EXPECT_FALSE(library.StateEvent("spin", {}));
    EXPECT_FALSE(library.SynchronizedStateEvent("winCycle", MainOnly));
    EXPECT_FALSE(library.SynchronizedStateEvent("spin", BothStages));
    const Ref<ShadowEvent> idle = library.CustomEvent("Go", "");
    // The event exists but has not been triggered, so there is no run for an exit condition to
    // belong to.
    idle->SetExitCondition(true);
    idle->SetUpdateCondition(nullptr);
    EXPECT_FALSE(idle->GetSpecialFunction());
    EXPECT_THAT(testHost.printed, testing::ElementsAre("\tERROR: ShadowState > Check your State Event parameters.",
                                                       "\tWARNING: ShadowState > Cannot create a Sync-State with winCycle |OR| spin",
                                                       "\tWARNING: ShadowState > Cannot create a Sync-State with winCycle |OR| spin",
                                                       "\tERROR: ShadowState > Must Set Exit Condition during the life of the State",
                                                       "\tShadowState > Try invoking from your OnState[...] functions",
                                                       "\tERROR: ShadowState > Must set Update Condition to a function"));
}

}  // namespace
}  // namespace rw::test
