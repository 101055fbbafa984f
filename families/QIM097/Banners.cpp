// The family's banner lists, in cycling order: the free games awarded banner is out of the rotation.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"UpTo80GamesBanner"}, {"FGAwardedBanner", false}, {"3InitiatesBanner"}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"GameFeatureBanner"}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
