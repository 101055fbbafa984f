// The family's banner lists, in cycling order; the expansion's banner shows only while a wild expands.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"EWBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"FGEWBanner"}, {"FGEWTriggeredBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
