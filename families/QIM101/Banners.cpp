// The family's banner lists: an animated logo, four static banners, and the free games awarded banner, held while the win
// cycle shows a bonus award. The free games show no banner.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner", true, true}, {"Banner01"}, {"Banner02"}, {"Banner03"}, {"Banner04"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
