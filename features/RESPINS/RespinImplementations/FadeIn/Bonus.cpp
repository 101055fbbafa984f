// The bonus record carries the phase too: the roll-up handler moves it there, though nothing in the bonus draws the frame.
#include "features/RESPINS/RespinImplementations/FadeIn/FadeIn.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (!game.BonusUtility) return;
    RespinStage& bonus = Respins(*game.BonusUtility);
    bonus.TotalRespins = 0;
    bonus.RespinState = "inactive";
    bonus.RespinTimer = 0;
}

const Module module{"RespinImplementations/FadeIn/Bonus", Load};

}  // namespace
}  // namespace rw
