// Each bonus starts its award from nothing. A retrigger also prepares the bonus stage, and keeps what the bonus has gathered.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "features/COMPLIMENTARYAWARD/ComplimentaryAward.h"

namespace rw {
namespace {

Ref<State> PrepStageBody(PrepStage& self, StageUtility& utility, GameStage& previousStage) {
    Game& game = self.game;
    if (previousStage.GetName() != game.BonusStage->GetName()) {
        CompAward& award = CompAwardOf(game);
        award.compAward = 0;
        award.credited = false;
    }
    return self.Parent("ComplimentaryAward.PrepStage").CallFor(self, utility, previousStage);
}

void Load(Game& game) {
    const Ref<PrepStage> prepStage = extendWithId(game.BonusUtility->PrepStage, "ComplimentaryAward.PrepStage");
    prepStage->exec = PrepStageBody;
    game.BonusUtility->PrepStage = prepStage;
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
