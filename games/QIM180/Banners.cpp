// The activated wilds show the converted symbol's banner, the bell the awarded banner, and a bet level other than the first
// the Vorpel banner.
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
                           {"M4_BannerActivated", false},
                           {"M5_BannerActivated", false},
                           {"M6_BannerActivated", false},
                           {"VorpelBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
