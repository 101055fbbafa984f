// Entering the main stage from another ends whatever phase the stage that was left had.
#include "common/MainUtility/MainPrepStage.h"

#include "common/Library/Stage.h"
#include "features/RESPINS/RespinImplementations/FadeIn/FadeIn.h"

namespace rw {
namespace {

void SetBannerMessages(PrepStage& self, GameStage& previousStage) {
    self.Ext<RespinPrepStage>().respins_SetBannerMessages(previousStage);
    Respins(self.game.Utility(previousStage.name)).RespinState = "inactive";
}

void Load(Game& game) {
    PrepStage& prep = *game.MainUtility->PrepStage;
    prep.Ext<RespinPrepStage>().respins_SetBannerMessages = prep.SetBannerMessages.Get();
    prep.SetBannerMessages = SetBannerMessages;
}

const Module module{"RespinImplementations/FadeIn/MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
