// The game's banner lists, in cycling order: the bell shows the free games awarded banner, and bet levels other than the
// first show the maximum-bet one.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"Logo"}, {"ExplodingWildsBaner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"Multiplier"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
