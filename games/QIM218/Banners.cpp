// The game's banner lists, in cycling order. A symbol's win banner comes up only while an award of that symbol is shown.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},
                           {"3InitiatesBanner"},
                           {"WinMore"},
                           {"M1WinBanner", false},
                           {"M2WinBanner", false},
                           {"M3WinBanner", false},
                           {"M4WinBanner", false},
                           {"M5WinBanner", false},
                           {"WSWinBanner", false},
                           {"FGAwardedBanner", false},
                           {"VorpelBanner", false}};
    banners.BonusBanners = {
        {"LogoBanner"},         {"FGBanner"},           {"GameFeatureBanner"},  {"M1WinBanner", false}, {"M2WinBanner", false},
        {"M3WinBanner", false}, {"M4WinBanner", false}, {"M5WinBanner", false}, {"WSWinBanner", false}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
