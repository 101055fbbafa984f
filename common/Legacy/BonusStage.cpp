// The queries of `BonusStage`: those of the main stage under the key "Bonus", except that the bet cannot change here.
#include "common/Game.h"
#include "common/Legacy/StageQueries.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

void IgnoreBetChange(GameStage&) {}

void Load(Game& game) {
    if (!game.BonusStage) return;
    GameStage& stage = *game.BonusStage;
    InstallStageQueries(stage);
    stage.SetBetMultiplier = IgnoreBetChange;
    stage.SetBaseBet = IgnoreBetChange;
    stage.SetBetLevel = IgnoreBetChange;
    stage.GetBetOption.Clear();
    stage.SetBetMultiplierLevel.Clear();
}

const Module module{"Legacy/BonusStage", Load};

}  // namespace
}  // namespace rw
