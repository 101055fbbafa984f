// While the main stage shows the return from the bonus, the idle rules are the idle state's own exit, as in the return's win
// cycle, so that a layer's idle exit holds here too.
#include "archive/Platform/Prototype/OlderPrototype.h"
#include "common/Game.h"
#include "common/Platform/Prototype/Prototype.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (const Ref<State> state = game.MainStates.Find("returnFromBonus")) state->Ext<IdleDerive>().IdleName = IdleStateName;
}

const Module module{"Platform/Prototype/MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
