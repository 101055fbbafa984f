// The common banner lists; a game's own module of this path replaces them.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"GameFeatureBanner"}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
