// The family's banner lists, in cycling order.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {
        {"LogoBanner"},         {"ArrowBanner"}, {"FGMoreConnectionsBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false},
        {"VorpelBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"ArrowBanner"}, {"FGBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
