// The host hears that the presentation is complete only once no respin sequence runs.
#include "common/MainStates/WinCycle.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

bool IsPresentationComplete(Previous<&WinCycle::IsPresentationComplete> previous, WinCycle& self, std::string_view next) {
    return previous(self, next) && Respins(self.game).Inactive();
}

void Load(Game& game) {
    if (RespinImplementation(game) != "StateTransition") return;
    game.MainStates.winCycle->IsPresentationComplete.Wrap(IsPresentationComplete);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
