// While the free-spin meter counts up after a retrigger, the symbols of the retriggering act keep animating; on entering
// the bonus they do not, whether or not the stage tumbles.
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
    const Ref<WinCycle>& winCycle = game.BonusStates.winCycle;
    if (game.BonusUtility->justRetriggered && !game.TransitionPlaying && winCycle) winCycle->DoContinuousAnimation(nullptr);
}

void Load(Game& game) {
    if (const Ref<FreeSpinMeterRollup>& rollup = game.BonusStates.freeSpinMeterRollup) rollup->Draw = Draw;
}

const Module module{"BonusStates/BonusFreeSpinMeterRollup", Load};

}  // namespace
}  // namespace rw
