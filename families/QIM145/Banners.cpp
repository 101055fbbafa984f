// The main banners name the free games and the pick; the bonus's name the feature. "NoBanner" covers the pay table.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"FGStarts"}, {"MorePicks"}, {"PickBonus"}, {"NoBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"GameFeatureBanner"}, {"FGAwardedBanner", false}, {"NoBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
