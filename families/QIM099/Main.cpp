// Both stages check for super stacks whatever the layout's switches say: a winning run of one major down a reel, two cells
// or more, plays as one movie.
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

constexpr int MinimumRun = 2;

// The check's rules are the family's, not the layout's.
void MajorRuns(StackCheck& self) {
    TallStacks& tall = self.Ext<TallStacks>();
    tall.tallStacks = true;
    tall.StackSymbolAttr = "Major";
    tall.MinimumStackLength = MinimumRun;
}

void Load(Game& game) {
    game.MainUtility->stackMovies.emplace();
    TallStacks& tall = StackCheckOf(game).Ext<TallStacks>();
    tall.LoadLayoutSettings = MajorRuns;
    tall.LoadLayoutSettings();
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
