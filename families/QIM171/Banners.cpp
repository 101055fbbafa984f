// The main game's banners in cycling order, the free games awarded banner waiting until the bell switches it on; the free
// games have none.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw::QIM171 {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"Logo"}, {"Banner01"}, {"Banner02"}, {"Banner03"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw::QIM171
