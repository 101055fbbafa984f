// A stepper game shows only its logo banner, and none in the bonus.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}};
    banners.BonusBanners = {};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
