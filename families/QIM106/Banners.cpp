// The family's banner lists, and its banner font.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {
        {"LogoBanner"}, {"YouChooseBanner"},    {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"MultiplierBanner", false},
        {"PickBanner"}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"BonusSelect"}, {"MultiplierBanner", false}, {"FGAwardedBanner", false}};
    banners.BannerFont = "Banner";
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
