/*
 * Sets both stages' banner lists in cycling order; only the main list has entries marked false,
 * kept out of the cycle.
 */
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
