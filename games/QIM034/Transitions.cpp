// The family's intro keeps its three movies, but swaps the stages at 1.5 s and ends at 4 s.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    TransitionState& intro = *game.TransitionStates.Slot<TransitionState>("TransitionIntro");
    Conditions& when = *game.Transition->Condition;
    intro.SwapStageCondition = Owned<Condition>(TableCopy(when.TimeElapsed(1.5)));
    intro.StateDoneCondition = Owned<Condition>(TableCopy(when.TimeElapsed(4.0)));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
