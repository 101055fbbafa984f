// Entering the main stage from another ends whatever phase the stage that was left had.
#include "common/MainUtility/MainPrepStage.h"

#include "common/Library/Stage.h"
#include "features/RESPINS/RespinImplementations/FadeIn/FadeIn.h"

namespace rw {
namespace {

void SetBannerMessages(Previous<&PrepStage::SetBannerMessages> previous, PrepStage& self, GameStage& previousStage) {
    previous(self, previousStage);
    Respins(self.game.Utility(previousStage.name)).RespinState = "inactive";
}

void Load(Game& game) {
    game.MainUtility->PrepStage->SetBannerMessages.Wrap(SetBannerMessages);
}

const Module module{"RespinImplementations/FadeIn/MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
