// Back in the main stage the paylines return to the main reel window.
#include "common/MainUtility/MainPrepStage.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "host/Host.h"
#include "host/Paylines.h"

namespace rw {
namespace {

void PaylinesBack(Previous<&PrepStage::SetBannerMessages> previous, PrepStage& self, GameStage& previousStage) {
    previous(self, previousStage);
    if (self.game.host.paylinesPC) self.game.host.paylinesPC->ModifyPaylines(0);
}

void Load(Game& game) {
    game.MainUtility->PrepStage->SetBannerMessages.Wrap(PaylinesBack);
}

const Module module{"MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
