// The free spins wait for a pending level-up as the main stage does.
#include "common/Game.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (game.BonusUtility && game.BonusUtility->finishAct)
        game.BonusUtility->finishAct->PlatformCanGoToNextAct = game.MainUtility->finishAct->PlatformCanGoToNextAct;
}

const Module module{"Platform/Mobile/Publisher/VRX/BonusUtility/BonusFinishAct", Load};

}  // namespace
}  // namespace rw
