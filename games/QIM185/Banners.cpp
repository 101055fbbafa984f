/*
 * Replaces both banner lists outright when the module loads, one for the main game and one for the
 * bonus; entries marked false are listed but start switched off.
 */
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},          {"3InitiatesBanner"},   {"DHP1CountsAs2"}, {"FGAwardedBanner", false},
                           {"VorpelBanner", false}, {"HP1WinBanner", false}};
    // The upgrade shows "HP1Upgraded" itself.
    banners.BonusBanners = {{"LogoBanner"},    {"FGBanner"},           {"SP1Upgrades"},
                            {"DHP1CountsAs2"}, {"HP1Upgraded", false}, {"HP1WinBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
