// The game's start-up: the upgrade transformation, no roll-up waiting for it, and every state change on the console.
#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/StageUtility.h"
#include "games/QIM234/QIM234.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("UpgradeTransformation");
    game.MainUtility->Ext<UpgradeRollup>().pendingRollup = false;
    game.Debug->Flags.TraceStateMachine = true;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
