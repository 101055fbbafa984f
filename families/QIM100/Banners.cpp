// The locked-wild family's banner lists, in cycling order.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"LWBanner"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"WinAwardLocked"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
