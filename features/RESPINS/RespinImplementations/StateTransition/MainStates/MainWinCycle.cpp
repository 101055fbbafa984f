// The last respin's win cycle does not end the round: the outro still follows it, so the player's controls stay off, and no
// change of bet can leave the sequence before its outro has brought act 1 back.
#include "common/MainStates/WinCycle.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

bool ActEndsRound(Previous<&WinCycle::ActEndsRound> previous, WinCycle& self) {
    return previous(self) && MainRespins(self.game).Inactive();
}

void Load(Game& game) {
    game.MainStates.winCycle->ActEndsRound.Wrap(ActEndsRound);
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
