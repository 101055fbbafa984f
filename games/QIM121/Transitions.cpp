// The host's transition into the bonus starts with the bonus symbol's sound stopped.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"

namespace rw {
namespace {

Ref<State> StopBonusSymbolSound(Previous<&State::exec> previous, State& self) {
    self.game.Stage->StopSound("B1");
    return previous(self);
}

void Load(Game& game) {
    // Only the host's transition has a start entry; a transition state of the framework's plays without it.
    if (const Ref<State> start = game.SlotStates.Find("TransitionIntroStart")) start->exec.Wrap(StopBonusSymbolSound);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
