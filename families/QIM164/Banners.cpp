// The free games' banners: the logo, the free-games banner, and the awarded banner out of the rotation.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BannerManager->BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
