// An act does not end while a level-up of it waits for the level-up state.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"

namespace rw {

bool NoLevelUpPending(FinishAct& self) {
    return !LevelUpPending(self.game.MetaGame.get());
}

namespace {

void Load(Game& game) {
    game.MainUtility->finishAct->PlatformCanGoToNextAct = NoLevelUpPending;
}

const Module module{"Platform/Mobile/Publisher/VRX/MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
