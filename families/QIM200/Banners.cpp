// The family's banner lists, in cycling order: the free games awarded banner is out of the main rotation, and the bonus has
// none.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"FGInitiatesBanner"}, {"InitiatesTumbles"}, {"MoreTumbles"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"MoreTumbles"}, {"InitiatesTumbles"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
