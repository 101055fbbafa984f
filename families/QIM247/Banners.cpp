// The family's banner lists, in cycling order. The pick banner and the logo are driven by the free-games choice.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw::QIM247 {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {
        {"LogoBanner"}, {"YouChooseBanner"},    {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"MultiplierBanner", false},
        {"PickBanner"}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"BonusReelsInPlay"}, {"MultiplierBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw::QIM247
