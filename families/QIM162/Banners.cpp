// The family's banner lists, in cycling order: its feature banner takes the fourth place of the main list and the third of
// the bonus one.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"FeatureBanner"}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"FeatureBanner"}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
