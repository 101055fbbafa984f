// The main banners, with a win banner for WW and each of M1 to M5; the free spins show none.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},         {"TripleSymbolBanner"}, {"VorpelBanner", false},
                           {"WWWinBanner", false}, {"M1WinBanner", false}, {"M2WinBanner", false},
                           {"M3WinBanner", false}, {"M4WinBanner", false}, {"M5WinBanner", false}};
    banners.BonusBanners = {};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
