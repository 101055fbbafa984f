// The game's banner lists, in cycling order: the free games awarded banner is out of the rotation until the bell shows it.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FreeSpins"}, {"3ormore1"}, {"3ormore2"}, {"3InitiatesBanner"}, {"3ormore3"}, {"ScatterPays"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
