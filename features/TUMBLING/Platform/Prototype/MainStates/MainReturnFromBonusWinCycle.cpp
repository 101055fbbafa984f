// While the stage tumbles, the win cycle after the bonus does not hand spin input to the idle state's exit.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Prototype/Prototype.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

bool UseIdleDerive(State& self, std::string_view name) {
    return self.Ext<TumblingIdleDerive>().tumbling_UseIdleDerive(self, name) && !Tumbling(self.game);
}

void Load(Game& game) {
    if (const Ref<State> state = game.MainStates.returnFromBonusWinCycle) {
        IdleDerive& derive = state->Ext<IdleDerive>();
        state->Ext<TumblingIdleDerive>().tumbling_UseIdleDerive = derive.UseIdleDerive.Get();
        derive.UseIdleDerive = UseIdleDerive;
    }
}

const Module module{"Platform/Prototype/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
