// The family's banner lists, the same in both stages: the split symbols are announced, the free games awarded banner is out
// of the rotation.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"SplitBanner"}, {"FGAwardedBanner", false}, {"OtherBanner"}};
    banners.BonusBanners = banners.MainBanners;
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
