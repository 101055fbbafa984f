// The winning symbols keep their loop movies while the free-spin meter counts up after a retrigger.
#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

void Draw(Previous<&FreeSpinMeterRollup::Draw> previous, FreeSpinMeterRollup& self) {
    previous(self);
    Game& game = self.game;
    if (Tumbling(game) && game.BonusStates.winCycle) game.BonusStates.winCycle->DoContinuousAnimation(nullptr);
}

void Load(Game& game) {
    if (game.BonusStates.freeSpinMeterRollup) game.BonusStates.freeSpinMeterRollup->Draw.Wrap(Draw);
}

const Module module{"BonusStates/BonusFreeSpinMeterRollup", Load};

}  // namespace
}  // namespace rw
