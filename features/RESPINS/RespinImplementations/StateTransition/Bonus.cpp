// The bonus stage takes no part in the sequence; its record only carries the phase and background that shared code reads.
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (!game.BonusUtility) return;
    RespinStage& bonus = Respins(*game.BonusUtility);
    bonus.RespinState = "inactive";
    bonus.Background = "";
}

const Module module{"RespinImplementations/StateTransition/Bonus", Load};

}  // namespace
}  // namespace rw
