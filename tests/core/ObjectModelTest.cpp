/*
 * Pins down how objects with replaceable member bodies behave: wrapping and clearing a body,
 * extending an object into a copy that still knows its parent, restoring saved data, and what is
 * left when a game ends. Small free functions serve as bodies, and the fixture gives each of its
 * tests a new game with one toy. The last tests cover lists, which count from 1, and modules,
 * which load layer by layer. Errors are checked by their text, which has to name what went wrong.
 */
#include "core/List.h"
#include "core/Text.h"
#include "tests/core/Toy.h"

namespace rw {
namespace {

std::string Plain(Toy& self, int count, std::optional<int> extra) {
    return Cat(self.name, count + extra.value_or(0));
}

// Takes none of the hook's arguments: a body may leave out those it does not need.
std::string Short(Toy& self) {
    return self.name;
}

std::string Bracket(Previous<&Toy::Describe> previous, Toy& self, int count, std::optional<int> extra) {
    return Cat("[", previous(self, count, extra), "]");
}

int Add(Step& self, int amount) {
    return self.total += amount;
}

struct ObjectModel : testing::Test {
    Game game;
    Ref<Toy> toy = game.Make<Toy>();
};

TEST_F(ObjectModel, HooksAreReplacedWrappedComparedAndPutBack) {
    EXPECT_FALSE(toy->Describe);
    EXPECT_THAT([&] { toy->Describe(1); }, FailsNaming("Describe of Toy has no body (ObjectModelTest.cpp"));
    // Start has no body either, but it returns nothing, so calling it is no error.
    toy->Start();
    toy->Describe.Wrap(Bracket);
    // Wrapping an empty hook is allowed too: previous then yields an empty text instead of
    // failing.
    EXPECT_EQ(toy->Describe(1), "[]");

    toy->Describe = Plain;
    const BodyOf<& Toy::Describe> plain = toy->Describe;
    toy->Describe.Wrap(Bracket);
    toy->Describe.Wrap(Bracket);
    EXPECT_EQ(toy->Describe(1, 2), "[[toy3]]");
    EXPECT_TRUE(toy->Describe.Is(Bracket));
    EXPECT_NE(toy->Describe.Get(), plain);

    // Assigning the saved body drops both wrappers at once.
    toy->Describe = plain;
    EXPECT_TRUE(toy->Describe.Is(Plain));
    toy->Describe = Short;
    EXPECT_EQ(toy->Describe(1), "toy");
    toy->Describe.Clear();
    EXPECT_FALSE(toy->Describe);
}

TEST_F(ObjectModel, AHookMayReplaceItselfWhileItRuns) {
    toy->Describe = Plain;
    toy->Describe.Wrap(Bracket);
    toy->Describe.Wrap([](Previous<&Toy::Describe> previous, Toy& self, int count, std::optional<int> extra) {
        // Replaces the hook from inside its outermost wrapper. The running chain has to stay alive
        // to its end, so this call still gives "[toy1]" and only the next one uses Short.
        self.Describe = Short;
        return previous(self, count, extra);
    });
    EXPECT_EQ(toy->Describe(1), "[toy1]");
    EXPECT_EQ(toy->Describe(1), "toy");
}

struct Ruler;
// Declared ahead because Ruler names it in its hook, while its body needs the complete Ruler.
int Measured(Ruler& self, int length);

// An object whose member has a library body that a call may run straight.
struct Ruler : Kind<Ruler> {
    using Kind::Kind;
    DIRECT_HOOK(Measure, Measured, int(int length));
    int unit = 3;
};

int Measured(Ruler& self, int length) {
    return length * self.unit;
}

// Counts the calls that it watches.
struct Watch final : Probe {
    int calls = 0;
    void Enter(const AnyHook&, std::source_location) override { ++calls; }
    void Leave(const AnyHook&) noexcept override {}
};

TEST_F(ObjectModel, ADirectBodyIsCalledStraightOnlyWhileItIsTheBodyAndUnwatched) {
    const Ref<Ruler> ruler = game.Make<Ruler>();
    ruler->Measure = Measured;
    EXPECT_EQ(ruler->Measure(2), 6);
    Watch watch;
    ruler->Measure.probe = &watch;
    EXPECT_EQ(ruler->Measure(2), 6);
    // Both ways of calling return 2 * 3 = 6, so only the count shows that the watched call went
    // past the probe.
    EXPECT_EQ(watch.calls, 1);
    ruler->Measure.probe = nullptr;
    ruler->Measure.Wrap([](Previous<&Ruler::Measure> previous, Ruler& self, int length) { return previous(self, length) + 1; });
    // 2 * 3 + 1; a call that still went straight to Measured would return 6 and miss the wrapper.
    EXPECT_EQ(ruler->Measure(2), 7);
    ruler->Measure.Clear();
    EXPECT_THAT([&] { ruler->Measure(2); }, FailsNaming("Measure of Ruler has no body"));
}

TEST_F(ObjectModel, BodiesReceiveTheObjectOrTheGameTheyAskFor) {
    toy->Start = [](Toy& self) { self.name = "started"; };
    toy->Handle = [](Game& whole) { whole.log = "handled"; };
    toy->Start();
    toy->Handle();
    EXPECT_EQ(toy->name, "started");
    EXPECT_EQ(game.log, "handled");

    const Ref<Shape> shape = game.Make<Shape>();
    // The assignment is accepted although the body wants a Toy; the kind is checked when the body
    // is called.
    shape->Start = toy->Start;
    EXPECT_THAT([&] { shape->Start(); }, FailsNaming("a Shape is used as a Toy"));
}

TEST_F(ObjectModel, ExtendCopiesDeeplyWhileAssignmentAliases) {
    toy->Describe = Plain;
    toy->step = game.Make<Step>();
    toy->other = game.Make<Toy>();
    toy->Ext<Paint>().coats = 2;
    toy->Ext<Paint>().common_Describe = toy->Describe;

    const Ref<Toy> copy = extend(toy);
    copy->name = "copy";
    toy->Describe = Short;
    toy->Ext<Paint>().coats = 3;
    EXPECT_EQ(copy->Describe(1), "copy1");
    // A hook inside an extension is rebound as well: it receives the copy, not the toy that it was
    // copied from.
    EXPECT_EQ(copy->Ext<Paint>().common_Describe(1), "copy1");
    EXPECT_EQ(copy->Ext<Paint>().coats, 2);
    EXPECT_FALSE(copy->step == toy->step);
    // Unlike step, which the copy gets as an object of its own, other still refers to the same
    // toy.
    EXPECT_TRUE(copy->other == toy->other);
    EXPECT_EQ(&copy->Parent(), toy.get());
    EXPECT_EQ(copy->Hooks().size(), 4u);

    copy->step = toy->step;
    EXPECT_TRUE(copy->step == toy->step);
    EXPECT_FALSE(TableCopy(Ref<Toy>()));
}

TEST_F(ObjectModel, AParentIsFoundByIdAndRunsItsOwnFirstCall) {
    Ref<Step> step = game.Make<Step>();
    step->exec = Add;
    step->OnFirstCall = [](Step& self) { self.total += 100; };
    step = extendWithId(step, "feature");
    // Lies between the two outer steps: a lookup that stopped at the wrong parent would return -1.
    step->exec = [](Step&) { return -1; };
    step = extendWithId(step, "family");
    step->exec = [](Step& self, int amount) { return self.Parent("feature").CallFor(self, amount); };

    // The step's own first-call body adds 100, the parent's adds 100 more to the same total, and
    // Add makes it 201. Both are then spent, and a further extension copies the total and the
    // spent state, hence 202 and 203.
    EXPECT_EQ(step(1), 201);
    EXPECT_EQ(step(1), 202);
    EXPECT_EQ(extend(step)(1), 203);
    EXPECT_THAT([&] { step->Parent("game"); }, FailsNaming("not extended by game"));
}

TEST_F(ObjectModel, RestoreBringsBackDataAndLeavesBodies) {
    toy->Describe = Plain;
    toy->step = game.Make<Step>();
    toy->Ext<Paint>().coats = 1;
    const Ref<Toy> saved = TableCopy(toy);
    const Ref<Step> step = toy->step;

    toy->name = "changed";
    toy->Describe = Short;
    toy->Ext<Paint>().coats = 2;
    toy->Ext<Paint>().common_Describe = Plain;
    toy->Ext<int>() = 7;
    step->exec = Add;
    step(5);
    game.Restore(*toy, *saved);

    EXPECT_EQ(toy->Describe(1), "toy");
    EXPECT_EQ(toy->Ext<Paint>().coats, 1);
    EXPECT_TRUE(toy->Ext<Paint>().common_Describe);
    // The saved copy has no such extension, so restoring leaves the value as it is.
    EXPECT_EQ(toy->Ext<int>(), 7);
    EXPECT_TRUE(toy->step == step);
    // The same step object is kept, with its body Add, but its total went from 5 back to 0, so
    // adding 1 gives 1.
    EXPECT_EQ(step(1), 1);
}

TEST_F(ObjectModel, AGameEndsEvenObjectsThatHoldEachOther) {
    const auto witness = std::make_shared<int>();
    Ref<Toy> survivor;
    {
        Game brief;
        survivor = brief.Make<Toy>();
        survivor->other = extend(survivor);
        survivor->Ext<std::shared_ptr<int>>() = witness;
    }
    // The toy's contents are gone although survivor still refers to it: the witness is held here
    // alone.
    EXPECT_EQ(witness.use_count(), 1);
    EXPECT_THAT([&] { survivor->Start(); }, FailsNaming("no Toy"));
}

TEST(Lists, AnIndexOutOfRangeIsNamedWithItsPlace) {
    const List<int> reels{1, 2, 3};
    EXPECT_EQ(reels[3], 3);
    EXPECT_THAT([&] { (void)reels[4]; }, FailsNaming("index 4 is outside 1 to 3 (ObjectModelTest.cpp:"));
    EXPECT_THAT([] { (void)List<int>()[1]; }, FailsNaming("index 1 of an empty list"));
}

void LoadBase(Game& game) {
    game.log += "base(";
    game.Load({"Library/INNER", "Empty", "Main"});
    game.log += ")";
}

// Names match whatever their case, and a module without a function counts as present but runs
// nothing.
const Module modules[] = {
    {"game", "Main", [](Game& game) { game.log += " game"; }},          {"game", "library/inner", [](Game& game) { game.log += "+inner"; }},
    {"game", "Unlisted", [](Game& game) { game.log += "never"; }},      {"base", "Main", LoadBase},
    {"base", "Library/Inner", [](Game& game) { game.log += "inner"; }}, {"base", "Empty", nullptr},
};

TEST(Modules, RunOnceInLayerOrderAndNest) {
    Game whole({{"base"}, {"game"}});
    Game borrowing({{"base"}, {"game", {"Library/Inner"}}});
    whole.Load({"Main", "main"});
    borrowing.Load("Main");
    // Each name runs through the layers in order, so both inner modules run inside the base's
    // Main. Main is already under way when it is asked for again there, and is skipped.
    EXPECT_EQ(whole.log, "base(inner+inner) game");
    // The game layer lists only its inner module here, so its Main does not run.
    EXPECT_EQ(borrowing.log, "base(inner+inner)");
}

TEST(Modules, WhatIsMissingIsNamed) {
    EXPECT_THAT([] { Game({Layer{"base"}}).Load("Mian"); }, FailsNaming("\"Mian\""));
    EXPECT_THAT([] { Game({Layer{"features/NONE"}}); }, FailsNaming("\"features/NONE\""));
    // The base has an "Empty", but a listed module must exist in the layer that lists it.
    EXPECT_THAT([] { Game({{"base"}, {"game", {"Empty"}}}); }, FailsNaming("\"game\" has no module \"Empty\""));
}

}  // namespace
}  // namespace rw
