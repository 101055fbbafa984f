// The family's banner lists, in cycling order, with the ways banner in both; the awarded and bet-level banners are enabled
// by the framework when they apply.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"WaysBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"FGBanner"}, {"WaysBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
