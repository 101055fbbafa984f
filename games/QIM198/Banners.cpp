/*
 * Fills the main and bonus banner lists at load, in cycling order; entries marked false show only
 * when the framework brings them in.
 */
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"ChooseLamp"}, {"MoreWins"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"Sandrel"}, {"BannerU1", false}, {"BannerU2", false}, {"BannerU3", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
