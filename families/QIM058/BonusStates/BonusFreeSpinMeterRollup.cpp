// The free-spin meter jumps to the host's total at once, and shows no more than the cap. The state is the family's own: it
// has a body and nothing else, so no start, no increment sound and no redrawn retrigger award.
#include <algorithm>

#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "families/QIM058/QIM058.h"

namespace rw {
namespace {

Ref<State> SetCappedMeter(FreeSpinMeterRollup& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    stage.CommonRender();
    stage.DrawSymbols();
    if (game.TransitionPlaying) return Ref<State>(self);
    StageUtility& bonus = *game.BonusUtility;
    bonus.totalFreeSpinsMeter = std::min(game.Stage->totalSpins(), FreeSpinsCap);
    bonus.timer = game.Now();
    // A retrigger always goes back to the win cycle of the spin that retriggered.
    if (!std::exchange(bonus.justRetriggered, false)) return self.DeriveNextState("idle");
    if (!EndsAfterRetrigger(game)) game.CurrentAct().nextStageKey.reset();
    return self.DeriveNextState("winCycle");
}

void Load(Game& game) {
    const Ref<FreeSpinMeterRollup> meter = game.Make<FreeSpinMeterRollup>("freeSpinMeterRollup");
    meter->exec = SetCappedMeter;
    game.BonusStates.freeSpinMeterRollup = meter;
}

const Module module{"BonusStates/BonusFreeSpinMeterRollup", Load};

}  // namespace
}  // namespace rw
