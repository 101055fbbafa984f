// The family's banner lists, in cycling order: the free games awarded banner is out of the rotation.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"TumbleAwards"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGTumbleAwards"}, {"FGBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
