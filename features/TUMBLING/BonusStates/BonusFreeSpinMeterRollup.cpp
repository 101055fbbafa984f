// The winning symbols keep their loop movies while the free-spin meter counts up after a retrigger.
#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

void Draw(FreeSpinMeterRollup& self) {
    self.Ext<TumblingMeterRollup>().tumbling_Draw(self);
    Game& game = self.game;
    if (Tumbling(game) && game.BonusStates.winCycle) game.BonusStates.winCycle->DoContinuousAnimation(nullptr);
}

void Load(Game& game) {
    const Ref<FreeSpinMeterRollup>& rollup = game.BonusStates.freeSpinMeterRollup;
    if (!rollup) return;
    rollup->Ext<TumblingMeterRollup>().tumbling_Draw = rollup->Draw.Get();
    rollup->Draw = Draw;
}

const Module module{"BonusStates/BonusFreeSpinMeterRollup", Load};

}  // namespace
}  // namespace rw
