// The bell, which the game's own parse never chooses, rings into the win cycle and starts its roll-up.
#include "common/Game.h"
#include "common/MainStates/Bell.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM186.bell";

Ref<State> RingIntoWinCycle(State& self) {
    const Ref<State> next = self.Parent(Id).exec.Get()(self);
    if (next && next->Name == "winCycle") (*self.game.Utility().GoToWinCycle)();
    return next;
}

void Load(Game& game) {
    const Ref<Bell> bell = extendWithId("bell", game.MainStates.Slot<Bell>("bell"), Id);
    bell->ExitState = "winCycle";
    bell->exec = RingIntoWinCycle;
    game.MainStates.bell = bell;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
