// The family's banner lists: the wild multipliers' banner stands in the free games only, shown by the spin's end.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"SandrelBonus"}};
    banners.BonusBanners = {{"SandrelBonus"}, {"LogoBanner"}, {"MultiplierBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
