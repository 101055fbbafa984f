// The family's banner lists: three banners rotate in the main game, and the free spins show none.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"CaptureBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
