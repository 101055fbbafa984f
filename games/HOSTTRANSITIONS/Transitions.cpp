// A game whose stage transitions the host plays: it names transitions that it has no state for, and has no retrigger
// state, so that finishing an act hands each transition to the host.
#include "common/Game.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    TransitionLookupTable& lookup = *game.Transition->Lookup;
    lookup.MainToBonusMovie = "HostIntro";
    lookup.MathScreenMovie = "HostMathscreen";
    lookup.BonusCompleteMovie = "HostBonusComplete";
    // The retrigger keeps its name, which the bonus treats apart: without its state the free spins count on at once.
    game.TransitionStates["Retrigger"] = Ref<State>();
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
