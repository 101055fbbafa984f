// A game of the older base whose logo banner is a movie, and whose high symbols have win banners of their own, which the
// cycle skips until an award of the symbol shows.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner", true, true}, {"3InitiatesBanner"}, {"M1WinBanner", false}, {"M2WinBanner", false}};
    banners.BonusBanners = {{"LogoBanner", true, true}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
