// The family's banner lists, in cycling order; the free games awarded banner waits until switched on.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"MoreSuperSymbols"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"Logo"}, {"FreeGamesBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
