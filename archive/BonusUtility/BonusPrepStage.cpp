// The bonus stage's preparation raises no event, and leaves the banners on the logo with the free-games banner off.
#include "common/BonusRoot.h"
#include "common/Library/Banners.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void SetBannerMessages(PrepStage& self, GameStage&) {
    BannerManager& banners = *self.game.BannerManager;
    banners.EnableBanner("FGAwardedBanner", false);
    banners.GoTo("LogoBanner", false);
}

void Load(Game& game) {
    PrepStage& prepStage = *game.BonusUtility->PrepStage;
    prepStage.exec = PrepareBonusStage;
    prepStage.SetBannerMessages = SetBannerMessages;
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
