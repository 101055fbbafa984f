// The family's banner lists: the free games awarded and the vorpel banners are out of the rotation.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw::QIM125 {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"FGBanner"}, {"GameFeatureBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw::QIM125
