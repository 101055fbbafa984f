// The free spins open on the logo banner, cycling with the initiation banner.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void ShowBonusBanners(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    previous(self);
    BannerManager& banners = *self.game.BannerManager;
    banners.EnableBanner("FGAwardedBanner", false);
    banners.EnableBanner("3InitiatesBanner", true);
    banners.EnableBanner("LogoBanner", true);
    banners.GoTo("LogoBanner", false);
}

void Load(Game& game) {
    game.BonusUtility->OnStageStart.Wrap(ShowBonusBanners);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
