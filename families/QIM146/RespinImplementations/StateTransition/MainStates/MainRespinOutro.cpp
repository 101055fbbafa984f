// The pick that the respins' first act awarded starts after their outro even where the reels keep the respins' symbols: the
// pick's win has already left the act, and the next paid spin would forget it.
#include "families/QIM146/QIM146.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

using namespace QIM146;

std::string StartPendingPick(Previous<&RespinOutro::StateAfterPresentation> previous, RespinOutro& self) {
    std::string next = previous(self);
    if (!SwapSymbols(self.game) && PickStageOf(self.game).pickWin > 0) return "PickIntro";
    return next;
}

void Load(Game& game) {
    game.MainStates.Slot<RespinOutro>("RespinOutro")->StateAfterPresentation.Wrap(StartPendingPick);
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainRespinOutro", Load};

}  // namespace
}  // namespace rw
