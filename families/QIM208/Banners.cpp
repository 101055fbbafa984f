// The family's banner lists, in cycling order; it has no bonus stage. The big-win banner is held after a celebration, and
// the progressive-awarded banner is off until a layer brings it up.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"SF1WinsBanner"}, {"JP1AwardsBanner"}, {"BigWinBanner", false}, {"JPAwardedBanner", false}};
    banners.BonusBanners = {};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
