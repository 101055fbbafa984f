// The family's banner lists, in cycling order; the awarded banners show only when the win presentation calls for them.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"STBanner"}, {"FGAwardedBanner", false}, {"STAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"STAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
