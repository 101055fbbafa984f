// The logo alone in the main stage, and no banner in the bonus, whose strip the multiplier meter holds.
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
