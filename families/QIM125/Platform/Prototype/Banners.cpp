// The development platform's banner lists: the free games show the feature banner alone.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw::QIM125 {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"GameFeatureBanner"}};
}

const Module module{"Platform/Prototype/Banners", Load};

}  // namespace
}  // namespace rw::QIM125
