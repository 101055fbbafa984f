// While the stage tumbles, the win cycle after the bonus does not hand spin input to the idle state's exit.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Prototype/Prototype.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

bool UseIdleDerive(Previous<&IdleDerive::UseIdleDerive> previous, State& self, std::string_view name) {
    return previous(self, name) && !Tumbling(self.game);
}

void Load(Game& game) {
    if (const Ref<State> state = game.MainStates.returnFromBonusWinCycle) state->Ext<IdleDerive>().UseIdleDerive.Wrap(UseIdleDerive);
}

const Module module{"Platform/Prototype/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
