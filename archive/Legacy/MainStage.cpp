// The older main stage also posts the bet played and asks for a rating, and has no count of an auxiliary strip's stops.
#include "archive/Legacy/Stage.h"
#include "common/Game.h"

namespace rw {
namespace {

void ImplicitShare(GameStage& self) {
    GameStage& stage = *self.game.Stage;
    self.game.Slot->ImplicitShare(stage.GetBet(), stage.name);
}

void RateMyApp(GameStage& self) {
    self.game.Slot->RateMyApp();
}

void Load(Game& game) {
    InstallOlderStageServices(*game.MainStage);
}

const Module module{"Legacy/MainStage", Load};

}  // namespace

void InstallOlderStageServices(GameStage& stage) {
    OlderStage& older = stage.Ext<OlderStage>();
    older.ImplicitShare = ImplicitShare;
    older.RateMyApp = RateMyApp;
    stage.GetAuxStopCount.Clear();
}

}  // namespace rw
