// The bonus idle: the resting bonus between free spins. The platform's exit rule starts the next one.
#include "common/Game.h"
#include "common/MainStates/Idle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

Ref<State> Rest(Idle& self) {
    StageUtility& stage = self.game.Utility();
    stage.DrawSymbols();
    stage.CommonRender();
    return self.DeriveNextState("idle");
}

void Load(Game& game) {
    const Ref<Idle> idle = game.Make<Idle>("idle");
    idle->exec = Rest;
    idle->SpinDelay = game.LYT.Number("SPINNER.BONUS_SPIN_DELAY", 0);
    game.BonusStates.idle = idle;
}

const Module module{"BonusStates/BonusIdle", Load};

}  // namespace
}  // namespace rw
