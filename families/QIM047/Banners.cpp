// The family's banner lists: the free games awarded banner out of the main rotation, the logo alone in the free games.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"BonusFeature"}};
    banners.BonusBanners = {{"LogoBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
