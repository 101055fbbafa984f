// The free-spin meter's count-up draws the stage and, in a tumbling bonus, keeps the win animation of the retriggering act
// going; a retrigger's count always goes back to the win cycle.
#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Draw(FreeSpinMeterRollup& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    stage.CommonRender();
    stage.DrawSymbols();
    if (const Ref<WinCycle> winCycle = game.BonusStates.winCycle; stage.tumbling && winCycle) winCycle->DoContinuousAnimation(nullptr);
}

std::string StateAfterRetrigger(FreeSpinMeterRollup&) {
    return "winCycle";
}

void Load(Game& game) {
    FreeSpinMeterRollup& rollup = *game.BonusStates.freeSpinMeterRollup;
    rollup.Draw = Draw;
    rollup.StateAfterRetrigger = StateAfterRetrigger;
}

const Module module{"BonusStates/BonusFreeSpinMeterRollup", Load};

}  // namespace
}  // namespace rw
