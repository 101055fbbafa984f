// Both stages lead with the bonus choice; the main stage shows the free-games award only when a trigger's bell brings it
// forward, and the free games the multiplier banner only when the family's spin end does.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"BonusSelect"}, {"SandrelBonus"}};
    banners.BonusBanners = {{"SandrelBonus"}, {"MultiplierBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
