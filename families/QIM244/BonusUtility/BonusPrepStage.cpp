// Every swap into the free spins, a retrigger's included, starts the rows at x1.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "families/QIM244/QIM244.h"

namespace rw::QIM244 {
namespace {

constexpr std::string_view Id = "QIM244.BonusPrepStage";

Ref<State> ResetRows(PrepStage& self, StageUtility& utility, GameStage& previousStage) {
    Game& game = self.game;
    List<int>& rows = MultipliersOf(game, "Bonus");
    rows.assign(game.BonusStage->GetSegmentCount(1), 1);
    return self.Parent(Id).CallFor(self, utility, previousStage);
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    bonus.PrepStage = extendWithId(bonus.PrepStage, Id);
    bonus.PrepStage->exec = ResetRows;
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw::QIM244
