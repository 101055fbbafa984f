// A bonus prepared from a layout that rolls wins up before it keeps the main win aside, for the totals shown afterwards.
#include "common/Game.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

void SetMeterPanelMessages(Previous<&PrepStage::SetMeterPanelMessages> previous, PrepStage& self, GameStage& previousStage) {
    Game& game = self.game;
    if (game.LYT.IsSet("PRESENTATION.PRE_ROLL_UP")) MainExtrasOf(game).extraReturnWin = game.MainUtility->winMeter;
    previous(self, previousStage);
}

void Load(Game& game) {
    game.BonusUtility->PrepStage->SetMeterPanelMessages.Wrap(SetMeterPanelMessages);
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw::QIM199
