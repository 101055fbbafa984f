// The family's banner lists, in cycling order: the free games awarded banner and the expansion's banner are out of the
// rotation.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"BO1Wild"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"GameFeatureBanner"}, {"FeatureActive", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
