// The resting bonus between free spins fades the borders of the lucky symbols out over the symbols and the interface,
// before the platform's exit rule starts the next free spin.
#include "common/MainStates/Idle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "features/LUCKYSYMBOLS/LuckySymbols.h"

namespace rw {
namespace {

Ref<State> Rest(Idle& self) {
    StageUtility& stage = self.game.Utility();
    stage.DrawSymbols();
    stage.CommonRender();
    Lucky(self.game).DrawLuckyAnticipationOutro(5);
    return self.DeriveNextState("idle");
}

void Load(Game& game) {
    Idle& idle = *game.BonusStates.idle;
    idle.exec = Rest;
    idle.SpinDelay = game.LYT.Number("SPINNER.BONUS_SPIN_DELAY", 0);
}

const Module module{"BonusStates/BonusIdle", Load};

}  // namespace
}  // namespace rw
