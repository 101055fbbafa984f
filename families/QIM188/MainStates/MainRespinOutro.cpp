// The respins end in idle where the respin outro would show the return win cycle.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

std::string EndInIdle(Previous<&RespinOutro::StateAfterPresentation> previous, RespinOutro& self) {
    std::string next = previous(self);
    return next == "returnFromBonusWinCycle" ? "idle" : next;
}

// The outro brings the music back without its overlays.
void OutroStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    self.game.Event->Trigger("ResetUnderscore");
}

void Load(Game& game) {
    const StateSlot<RespinOutro> outro = game.MainStates.Slot<RespinOutro>("RespinOutro");
    if (!outro) return;
    outro->StateAfterPresentation.Wrap(EndInIdle);
    outro->OnStateStart.Wrap(OutroStart);
}

const Module module{"MainStates/MainRespinOutro", Load};

}  // namespace
}  // namespace rw
