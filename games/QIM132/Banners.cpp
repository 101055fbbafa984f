// The family's lists with "1024WaysBanner" second in each stage.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"1024WaysBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"SandrelBonus"}};
    banners.BonusBanners = {{"SandrelBonus"}, {"1024WaysBanner"}, {"LogoBanner"}, {"MultiplierBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
