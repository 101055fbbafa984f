// The family's banner lists, in cycling order: the scatter banner rotates in the main game.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"3InitiatesBanner"}, {"LogoBanner"}, {"ScatterBanner"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
