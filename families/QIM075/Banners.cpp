// The family's banner lists, in cycling order.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"Logo"}, {"3InitiatesBanner"}, {"Banner03"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"Banner01"}, {"Banner02"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
