// The family's banner lists, in cycling order. The two awarded banners are off until the bell brings one up.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {
        {"LogoBanner"}, {"3InitiatesBanner"}, {"3InitiatesBanner2"}, {"FGAwardedBanner", false}, {"PBAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBonusBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
