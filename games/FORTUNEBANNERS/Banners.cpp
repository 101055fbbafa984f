// A cabinet game whose banner lists hold the win display, resting until a win cycle shows the win text over it, and the
// logo that the banner area returns to after.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"BannerWinDisplay", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"BannerWinDisplay", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
