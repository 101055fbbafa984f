// The game's banner lists, in cycling order. The awarded and the M3 to M5 banners wait out of the rotation until a layer
// enables them by their tags.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},
                           {"3InitiatesBanner"},
                           {"MP1WildBanner"},
                           {"MP2WildBanner"},
                           {"MP3WildBanner"},
                           {"FGAwardedBanner", false},
                           {"M3_BannerActivated", false},
                           {"M4_BannerActivated", false},
                           {"M5_BannerActivated", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
