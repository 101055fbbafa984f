/*
 * Checks the event bus and the list of special functions that a game runs each frame. Callbacks
 * and entries write short lines to the game's trail, and a test compares that trail with the lines
 * it expects, so both the order and the number of calls count. Much of it is about lists that
 * change while they are being run: callbacks and entries that remove, add or reschedule themselves
 * or others. Delayed events depend on the test host's clock, which must be moved before the bus is
 * updated.
 */
#include "tests/common/Library/States.h"

namespace rw::test {
namespace {

void A(Game& game, const EventArgs& event) {
    Note(game, Cat("A ", event.name));
}

void B(Game& game) {
    Note(game, "B");
}

void C(Game& game) {
    Note(game, "C");
}

// Leaves the list while the bus is still going through it, which shifts the later callbacks down
// by one place.
void AOnce(Game& game) {
    Note(game, "A");
    game.Event->Unregister("Spin", AOnce);
}

void AddingC(Game& game) {
    Note(game, "adds C");
    game.Event->Register("Spin", C);
}

void RegistersLate(Game& game) {
    Note(game, "registers Late");
    game.Event->Register("Late", C);
}

// The mark at the end tells whether a third parameter came with the event: "-" for absent, "+" for
// present.
void Parameters(Game& game, const EventArgs& event) {
    Note(game, Cat(event.name, " ", event.p1.Int(), " ", event.p2.Text(), event.p3.IsAbsent() ? " -" : " +"));
}

struct Handler : Kind<Handler> {
    using Kind::Kind;
    GAME_HOOK(OnSpin, void(const EventArgs& event));
};

struct EventsTest : GameTest {
    // Both references point into the game that the base fixture has already built when these
    // members are set.
    EventBus& bus = *game.Event;
    SpecialFunctions& specials = *game.specialFunction;
    std::vector<std::string>& Lines() { return game.Ext<Trail>().lines; }

    // Runs the delayed events with the clock at this time.
    void UpdateAt(double now) {
        testHost.now = now;
        bus.Update();
    }
};

TEST_F(EventsTest, CallbacksRunInOrderOncePerRegistration) {
    bus.Register("Spin", A);
    bus.Register("Spin", B);
    bus.Register("Spin", A);
    bus.Trigger("Spin");
    // One call takes out one registration, the earliest: A, B, A becomes B, A. Unregistering C,
    // which was not registered, and triggering a name without callbacks both do nothing.
    bus.Unregister("Spin", A);
    bus.Unregister("Spin", C);
    bus.Trigger("Spin");
    bus.Trigger("Idle");
    bus.Register("Reel", Parameters);
    bus.Trigger("Reel", 3, "stop");
    EXPECT_THAT(Lines(), testing::ElementsAre("A Spin", "B", "A Spin", "B", "A Spin", "Reel 3 stop -"));

    Lines().clear();
    bus.Delete("Spin");
    bus.Trigger("Spin");
    EXPECT_TRUE(Lines().empty());
}

TEST_F(EventsTest, ANameMadeAfterTheFirstTriggerIsFound) {
    bus.Register("Spin", RegistersLate);
    // Nothing is registered for this name yet. The miss must not be remembered, or the callback
    // that is registered during the next trigger would not be found afterwards.
    bus.Trigger("Late");
    bus.Trigger("Spin");
    bus.Trigger("Late");
    bus.New("Later");
    bus.Register("Later", B);
    bus.Trigger("Later");
    EXPECT_THAT(Lines(), testing::ElementsAre("registers Late", "C", "B"));
}

TEST_F(EventsTest, ACallbackThatLeavesMidTriggerMakesTheNextWait) {
    bus.Register("Spin", AOnce);
    bus.Register("Spin", B);
    bus.Register("Spin", AddingC);
    // The list is AOnce, B, AddingC. AOnce leaves, B moves into its place and is passed over, and
    // AddingC runs next. The C that it appends is reached in the same pass.
    bus.Trigger("Spin");
    EXPECT_THAT(Lines(), testing::ElementsAre("A", "adds C", "C"));
    Lines().clear();
    bus.Trigger("Spin");
    // The list now begins with B, AddingC, C. AddingC appends another C, so two of them run.
    EXPECT_THAT(Lines(), testing::ElementsAre("B", "adds C", "C", "C"));
}

// A layer that replaces its handler unregisters the body it registered; the bus does not follow the hook.
TEST_F(EventsTest, TheBusKeepsTheBodyThatWasRegistered) {
    const Ref<Handler> handler = game.Make<Handler>();
    handler->OnSpin = A;
    // The bus takes the body that the hook holds now, which is A. The later assignment of B
    // changes only the hook, so unregistering through the hook looks for B and removes nothing,
    // and A runs a second time.
    bus.Register("Spin", handler->OnSpin);
    handler->OnSpin = B;
    bus.Trigger("Spin");
    bus.Unregister("Spin", handler->OnSpin);
    bus.Trigger("Spin");
    bus.Unregister("Spin", A);
    bus.Trigger("Spin");
    EXPECT_THAT(Lines(), testing::ElementsAre("A Spin", "A Spin"));
}

struct Schedule {
    const char* what;
    double delay;
    // The condition decides whether the event may fire at all. An enduring event stays pending
    // after it fires and fires again at later updates.
    bool condition, enduring;
    // How often the event has fired at once, and after updates at 1, 2, 2.5 and 3 seconds.
    std::vector<int> fired;
};

TEST_F(EventsTest, DelayedEventsFireWhenDueAndEnduringOnesUntilCancelled) {
    for (const Schedule& schedule : {
             // The five counts add up over time. A delay of two seconds has not passed at exactly
             // 2, so the event fires first at 2.5, and an enduring one again at 3. With no delay
             // the first firing comes from the call itself, before any update.
             Schedule{"now", 0, true, false, {1, 1, 1, 1, 1}},
             {"now and every update", 0, true, true, {1, 2, 3, 4, 5}},
             {"after two seconds", 2, true, false, {0, 0, 0, 1, 1}},
             {"after two seconds and every update", 2, true, true, {0, 0, 0, 1, 2}},
             {"never", 2, false, false, {0, 0, 0, 0, 0}},
             {"never, enduring", 0, false, true, {0, 0, 0, 0, 0}},
             {"a negative delay", -1, true, false, {0, 0, 0, 0, 0}},
         }) {
        // Each row needs its own game, since a pending event or trail lines left by an enduring
        // row would spoil the counts of the next.
        FreshGame fresh;
        EventBus& events = *fresh.game.Event;
        events.Register("Due", B);
        events.TriggerOnCondition("Due", schedule.condition, schedule.delay, schedule.enduring);
        // B writes one line per call, so the length of the trail is the number of firings so far.
        std::vector<int> fired{int(fresh.game.Ext<Trail>().lines.size())};
        for (const double now : {1.0, 2.0, 2.5, 3.0}) {
            fresh.testHost.now = now;
            events.Update();
            fired.push_back(int(fresh.game.Ext<Trail>().lines.size()));
        }
        EXPECT_EQ(fired, schedule.fired) << schedule.what;
    }
}

TEST_F(EventsTest, ANameHasOnePendingEvent) {
    bus.Register("Reel", Parameters);
    bus.TriggerDelayedEvent("Reel", true, 1, false, 1, "first");
    // The second call takes the place of the first under the same name: nothing comes at 1.5,
    // though the first was due after 1 second, and at 2.5 only the second fires, with its own
    // parameters.
    bus.TriggerDelayedEvent("Reel", true, 2, false, 2, "second");
    UpdateAt(1.5);
    UpdateAt(2.5);
    UpdateAt(3.5);
    EXPECT_THAT(Lines(), testing::ElementsAre("Reel 2 second -"));

    Lines().clear();
    bus.TriggerOnCondition("Reel", true, 0, true, 3, "polled");
    // Without the flag an enduring event survives the cancelling. It has fired once at the call
    // and fires again at 4; only the cancelling with true keeps it from firing at 5.
    bus.CancelDelayedEvent("Reel", false);
    UpdateAt(4);
    bus.CancelDelayedEvent("Reel", true);
    UpdateAt(5);
    EXPECT_THAT(Lines(), testing::ElementsAre("Reel 3 polled -", "Reel 3 polled -"));
}

// Schedules its own name while the bus is still handling the event that called it.
void Rescheduling(Game& game) {
    Note(game, "due");
    game.Event->TriggerDelayedEvent("Due", true, 1);
}

TEST_F(EventsTest, ANonEnduringEventThatSchedulesItselfAgainIsGone) {
    bus.Register("Due", Rescheduling);
    bus.TriggerDelayedEvent("Due", true, 1);
    // The event fires here and is dropped after its callback has returned, and the schedule made
    // inside the callback goes with it, so the update at 4 finds nothing.
    UpdateAt(2);
    UpdateAt(4);
    EXPECT_THAT(Lines(), testing::ElementsAre("due"));
}

// The plan's text serves as the entry's label. The key is the place at which the list runs the
// entry in this pass, so the trail shows when entries have moved.
void NoteKey(SpecialFunction& self, int key) {
    Note(self.game, Cat(self.Ext<Plan>().next, " ", key));
}

void RemoveSelf(SpecialFunction& self, int key) {
    NoteKey(self, key);
    self.game.specialFunction->RemoveSpecialFunction(self);
}

void RemoveNext(SpecialFunction& self, int key) {
    NoteKey(self, key);
    self.game.specialFunction->RemoveSpecialFunctionByKey(key + 1);
}

// Puts back the plain function at the end, so that the entry adds another one only once.
void AddAnother(SpecialFunction& self, int key) {
    NoteKey(self, key);
    const Ref<SpecialFunction> added = self.game.Make<SpecialFunction>();
    added->Ext<Plan>().next = "added";
    added->func = NoteKey;
    self.game.specialFunction->AddSpecialFunction(added);
    self.func = NoteKey;
}

TEST_F(EventsTest, SpecialFunctionsRunEachFrameByPlaceAndMayRemoveThemselves) {
    Ref<SpecialFunction> entries[3];
    const char* names[] = {"leaves", "misses", "adds"};
    for (int index = 0; index < 3; ++index) {
        entries[index] = game.Make<SpecialFunction>();
        entries[index]->Ext<Plan>().next = names[index];
        entries[index]->func = NoteKey;
        // Keys count from 1 and the new entry goes to the end.
        EXPECT_EQ(specials.AddSpecialFunction(entries[index]), index + 1);
    }
    entries[0]->func = RemoveSelf;
    entries[2]->func = AddAnother;

    // "leaves" removes itself at key 1, so "misses" moves to key 1 and is passed over, and "adds"
    // runs at key 2. The entry that is added during the pass waits for the next one.
    specials.Update();
    EXPECT_THAT(Lines(), testing::ElementsAre("leaves 1", "adds 2"));
    Lines().clear();
    specials.Update();
    EXPECT_THAT(Lines(), testing::ElementsAre("misses 1", "adds 2", "added 3"));

    Lines().clear();
    // An entry whose condition says no keeps its place: after "adds" is removed, "added" runs at
    // key 2, not 1.
    entries[1]->condition = [](SpecialFunction&, int) { return false; };
    specials.RemoveSpecialFunctionByKey(2);
    specials.Update();
    EXPECT_THAT(Lines(), testing::ElementsAre("added 2"));

    Lines().clear();
    entries[1]->condition.Clear();
    // The entry at key 1 removes the one at key 2 before its turn, so that one does not run in
    // this pass.
    entries[1]->func = RemoveNext;
    specials.Update();
    EXPECT_THAT(Lines(), testing::ElementsAre("misses 1"));
}

TEST_F(EventsTest, AListThatKeepsKeysEmptiesARemovedEntrysSlot) {
    // With this set, removing an entry leaves an empty slot instead of closing the gap, so keys
    // that were handed out stay valid.
    specials.keepsKeys = true;
    Ref<SpecialFunction> entries[3];
    const char* names[] = {"first", "second", "third"};
    for (int index = 0; index < 3; ++index) {
        entries[index] = game.Make<SpecialFunction>();
        entries[index]->Ext<Plan>().next = names[index];
        entries[index]->func = NoteKey;
        specials.AddSpecialFunction(entries[index]);
    }
    specials.RemoveSpecialFunctionByKey(1);
    specials.RemoveSpecialFunction(entries[1]);
    specials.Update();
    EXPECT_THAT(Lines(), testing::ElementsAre("third 3")) << "the later entry keeps its key";
    specials.RemoveSpecialFunctionByKey(3);
    specials.Update();
    EXPECT_TRUE(specials.GetspecialFunctionTable().empty()) << "empty slots at the end go";
}

void FirstCall(SpecialFunction& self, int) {
    Note(self.game, "first");
    // Only the entry labelled "sets called" marks itself as called. The other leaves the mark
    // unset and gets its first call again at the next update, which gives 2 after two updates.
    self.called = self.Ext<Plan>().next == "sets called";
}

TEST_F(EventsTest, TheFirstCallRunsUntilTheEntrySaysItHasBeenCalled) {
    for (const char* kind : {"sets called", "never sets it"}) {
        FreshGame fresh;
        const Ref<SpecialFunction> entry = fresh.game.Make<SpecialFunction>();
        entry->Ext<Plan>().next = kind;
        entry->onfirstfunccall = FirstCall;
        entry->func = [](SpecialFunction& self, int) { Note(self.game, "func"); };
        fresh.game.specialFunction->AddSpecialFunction(entry);
        fresh.game.specialFunction->Update();
        fresh.game.specialFunction->Update();
        EXPECT_EQ(std::ranges::count(fresh.game.Ext<Trail>().lines, "first"), std::string_view(kind) == "sets called" ? 1 : 2) << kind;
    }
}

void NoteSwitch(SpecialFunction& self, int key, bool value) {
    Note(self.game, Cat(self.Ext<Plan>().next, " ", key, " ", value));
}

// A holder of an entry switches it at the key that it has then, after earlier entries have gone; not at all once it is out.
TEST_F(EventsTest, AnEntryIsSwitchedAtItsPlaceOfTheMoment) {
    Ref<SpecialFunction> entries[2];
    for (Ref<SpecialFunction>& entry : entries) {
        entry = game.Make<SpecialFunction>();
        entry->UpdateCondition = NoteSwitch;
        specials.AddSpecialFunction(entry);
    }
    entries[1]->Ext<Plan>().next = "held";
    specials.RemoveSpecialFunction(entries[0]);
    // With the earlier entry gone, this one has moved from key 2 to key 1, and true is written as
    // 1. Once the entry itself is removed, the same call has no key to use and writes nothing.
    specials.UpdateCondition(entries[1], true);
    specials.RemoveSpecialFunction(entries[1]);
    specials.UpdateCondition(entries[1], false);
    EXPECT_THAT(Lines(), testing::ElementsAre("held 1 1"));
}

// An entry that empties its own slot moves no other: the one after it runs in the same pass at its own key. The empty slots
// at the end then go, and the next entry takes the key after the last one left.
TEST_F(EventsTest, AnEmptiedSlotKeepsTheOtherKeys) {
    Ref<SpecialFunction> entries[4];
    const char* names[] = {"stays", "empties", "next", "last"};
    for (int index = 0; index < 4; ++index) {
        entries[index] = game.Make<SpecialFunction>();
        entries[index]->Ext<Plan>().next = names[index];
        entries[index]->func = NoteKey;
        specials.AddSpecialFunction(entries[index]);
    }
    // The table is indexed by the same keys, from 1. Clearing the slot does not destroy the
    // running entry, since the test's array still holds it.
    entries[1]->func = [](SpecialFunction& self, int key) { self.game.specialFunction->GetspecialFunctionTable()[key] = nullptr; };
    specials.GetspecialFunctionTable()[4] = nullptr;
    specials.Update();
    EXPECT_THAT(Lines(), testing::ElementsAre("stays 1", "next 3"));
    // Slot 4 was empty at the end and has gone, while the hole at 2 stays and still counts. The
    // next entry therefore gets key 4.
    EXPECT_EQ(specials.GetspecialFunctionTable().size(), 3);
    EXPECT_EQ(specials.AddSpecialFunction(entries[3]), 4);
}

TEST_F(EventsTest, AListOfEmptySlotsIsDiscarded) {
    const Ref<SpecialFunction> entry = game.Make<SpecialFunction>();
    specials.AddSpecialFunction(entry);
    // The same entry may be in the list twice and takes a slot each time.
    specials.AddSpecialFunction(entry);
    specials.GetspecialFunctionTable()[1] = nullptr;
    specials.GetspecialFunctionTable()[2] = nullptr;
    specials.Update();
    EXPECT_EQ(specials.AddSpecialFunction(entry), 1);
    // A key past the end of the list is let pass without an error.
    specials.UpdateCondition(5, true);
}

}  // namespace
}  // namespace rw::test
