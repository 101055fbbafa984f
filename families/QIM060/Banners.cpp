// The family's banner lists, in cycling order; the free games awarded and the bet-level banners wait until switched on.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"Logo"}, {"SuperSymbols"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"Logo"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
