// The respins end in idle where the respin outro would show the return win cycle.
#include "common/Game.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

std::string EndInIdle(Previous<&RespinOutro::StateAfterPresentation> previous, RespinOutro& self) {
    std::string next = previous(self);
    return next == "returnFromBonusWinCycle" ? "idle" : next;
}

void Load(Game& game) {
    if (const StateSlot<RespinOutro> outro = game.MainStates.Slot<RespinOutro>("RespinOutro"))
        outro->StateAfterPresentation.Wrap(EndInIdle);
}

const Module module{"MainStates/MainRespinOutro", Load};

}  // namespace
}  // namespace rw
