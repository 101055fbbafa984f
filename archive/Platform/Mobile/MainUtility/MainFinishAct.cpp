// The act does not end, nor does a transition, a replay or the next bet start, while a level-up of it waits for the level-up
// state.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool NoLevelUpPending(FinishAct& self) {
    const MetaGame* const meta = self.game.MetaGame.get();
    return !meta || !(MeterAdvanced(meta->Game) || MeterAdvanced(meta->Player));
}

void Load(Game& game) {
    game.MainUtility->finishAct->PlatformCanGoToNextAct = NoLevelUpPending;
}

const Module module{"Platform/Mobile/MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
