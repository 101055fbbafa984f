// The older bonus stage posts and rates as the main one does, and its bet group pay changes nothing, as none of its bet
// setters do: the free spins play at the bet they were won at.
#include "archive/Legacy/Stage.h"
#include "common/Game.h"

namespace rw {
namespace {

void IgnoreBetChange(GameStage&) {}

void Load(Game& game) {
    if (!game.BonusStage) return;
    GameStage& stage = *game.BonusStage;
    InstallOlderStageServices(stage);
    stage.SetBetGroupPay = IgnoreBetChange;
}

const Module module{"Legacy/BonusStage", Load};

}  // namespace
}  // namespace rw
