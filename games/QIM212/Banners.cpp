// The game's banner lists, in cycling order. The bell holds "FGAwardedBanner" when the bonus is won.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
