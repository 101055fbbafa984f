/*
 * Sets up plain, wrapped, extended and capturing bodies first, then calls them under a counter of
 * the thread's allocations, to show that calls allocate nothing while wrapping does.
 */
#include "tests/core/CountingNew.h"
#include "tests/core/Toy.h"

namespace rw {
namespace {

int Add(Step& self, int amount) {
    return self.total += amount;
}

int Twice(Previous<&Step::exec> previous, Step& self, int amount) {
    return previous(self, amount) + previous(self, amount);
}

void Started(Shape& self, Shape*) {
    self.As<Toy>().name = "started";
}

TEST(HookCalls, AllocateNothing) {
    Game game;
    const Ref<Toy> toy = game.Make<Toy>();
    toy->Start = Started;
    toy->Handle = [](Game& whole) { whole.log.clear(); };
    toy->step = game.Make<Step>();
    toy->step->exec = Add;
    toy->step->exec.Wrap(Twice);
    toy->step->OnFirstCall = [](Step& self, int) { ++self.total; };
    const Ref<Step> copy = extendWithId(toy->step, "family");
    copy->exec = [](Step& self, int amount) { return self.Parent("family").CallFor(self, amount); };
    copy->OnFirstCall.Clear();
    const auto counter = Body<Step, int(int)>::Capturing([offset = 1](Step&, int amount) { return amount + offset; });
    std::string name;

    const test::CountedAllocations allocations;
    toy->Start(nullptr);
    toy->Handle();
    // The first-call body adds 1, then Twice sums 2 + 3 = 5. The copy has its own total, still 0,
    // and gives 1 + 2 = 3; the counter gives 1 + 1 = 2.
    const int total = toy->step(1) + copy(1) + counter(*copy, 1);
    // "started" fits the short-string buffer of the common standard libraries; a longer text would
    // allocate and spoil the count.
    name = toy->name;
    EXPECT_EQ(allocations.count(), 0);
    EXPECT_EQ(total, 5 + 3 + 2);
    EXPECT_EQ(name, "started");

    // Wrapping, which modules do as they load, is what allocates.
    const test::CountedAllocations wrapping;
    // The newer counter takes over until it ends, so it sees this allocation alone.
    toy->step->exec.Wrap(Twice);
    EXPECT_EQ(wrapping.count(), 1);
}

}  // namespace
}  // namespace rw
