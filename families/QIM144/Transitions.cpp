// Fixed transitions into and out of the free games: each ends with its movie and swaps the stages at 1.5 s, whatever the
// layout's swap times; the lookup is the framework's own again. The retrigger stays the common one.
#include "common/Game.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.TransitionLookup = TableLookup;
    SetFixedFreeGameTransitions(game, {2.7, 3, 5, 10}, false);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
