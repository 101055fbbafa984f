// The family's banner lists, in cycling order. "BonusLogo" is the door pick's to show and hold.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"Banner1"}, {"Banner2"}, {"BonusLogo", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"GameFeatureBanner"}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
