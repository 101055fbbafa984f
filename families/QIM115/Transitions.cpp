// Three plain transitions with fixed timing: each swaps the stages at 1.5 s, or when its movie ends first, and ends with its
// movie; their sounds stop with them. The intro shows no count of spins, and the bonus total fades by fixed times. The
// lookup is the framework's table, whatever lookup an earlier layer bound.
#include "common/Game.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("TransitionLookup");
    game.TransitionLookup = TableLookup;
    SetFixedFreeGameTransitions(game, {0.8, 1.5, 3.9, 4.3}, false);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
