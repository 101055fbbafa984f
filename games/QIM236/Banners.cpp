// The game's banner lists, the same in both stages: the split symbols' two banners cycle with the others, and the win
// banners of the five majors show only when a win asks for them.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},          {"3InitiatesBanner"},    {"5SplitBanner"},          {"FGPaysLTRBanner"},
                           {"SplitsBanner"},        {"HP1WinBanner", false}, {"HP2WinBanner", false},   {"HP3WinBanner", false},
                           {"HP4WinBanner", false}, {"HP5WinBanner", false}, {"FGAwardedBanner", false}};
    banners.BonusBanners = banners.MainBanners;
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
