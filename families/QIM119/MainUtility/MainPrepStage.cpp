// Back in the main stage the banners show the logo again, unheld, after the common restoring of the main list.
#include "common/MainUtility/MainPrepStage.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "families/QIM119/QIM119.h"

namespace rw {
namespace {

void SetBannerMessages(PrepStage& self, GameStage& previousStage) {
    self.Ext<HighLowPrepStage>().common_SetBannerMessages(self, previousStage);
    self.game.BannerManager->GoTo("LogoBanner", false);
}

void Load(Game& game) {
    PrepStage& prepStage = *game.MainUtility->PrepStage;
    prepStage.Ext<HighLowPrepStage>().common_SetBannerMessages = prepStage.SetBannerMessages.Get();
    prepStage.SetBannerMessages = SetBannerMessages;
}

const Module module{"MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
