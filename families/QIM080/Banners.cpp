// The family's banner lists, in cycling order: the pick's banner waits until a pick shows it.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},          {"9InitiatesBanner"},    {"AdditionalFGBanner"}, {"FGAwardedBanner", false},
                           {"VorpelBanner", false}, {"PickOneBanner", false}};
    banners.BonusBanners = {{"BannerDim"}, {"PickOneBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
