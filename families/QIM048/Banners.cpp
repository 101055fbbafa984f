// The family's banner lists, in cycling order; the free games' multiplier banner waits to be enabled.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"InfoBanner"}};
    banners.BonusBanners = {{"LogoBanner"}, {"MultiplierBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
