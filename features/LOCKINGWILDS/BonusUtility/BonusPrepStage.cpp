// A new bonus, entered from another stage, starts with every cell unlocked; a retrigger keeps the locked wilds and levels.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "features/LOCKINGWILDS/LockingWilds.h"

namespace rw {
namespace {

Ref<State> PrepStageBody(PrepStage& self, StageUtility& utility, GameStage& previousStage) {
    Game& game = self.game;
    if (previousStage.GetName() != game.BonusStage->GetName()) LockingWildsOf(game).ResetWildMatrix();
    return self.Parent("LockingWilds.BonusPrepstage").CallFor(self, utility, previousStage);
}

void Load(Game& game) {
    const Ref<PrepStage> prepStage = extendWithId(game.BonusUtility->PrepStage, "LockingWilds.BonusPrepstage");
    prepStage->exec = PrepStageBody;
    game.BonusUtility->PrepStage = prepStage;
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
