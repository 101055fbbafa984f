// The family's banner lists, in cycling order: the free games awarded banner and the partner's banner are out of the
// rotation until something enables them.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {
        {"LogoBanner"}, {"3InitiatesBanner"}, {"WinAdditionalFreeGames"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"GameFeatureBanner"}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
