// In the free games the banner strip never cycles by itself: only the scenes move it on.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void HoldBanners(Previous<&PrepStage::SetBannerMessages> previous, PrepStage& self, GameStage& previousStage) {
    previous(self, previousStage);
    self.game.BannerManager->frozen = true;
}

void Load(Game& game) {
    game.BonusUtility->PrepStage->SetBannerMessages.Wrap(HoldBanners);
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
