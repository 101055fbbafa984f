// The banner lists; the pick's and the free games' award banners wait for their triggers.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw::QIM184 {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},       {"3InitiatesBanner"},       {"3PickBanner"},
                           {"MoreStacksBanner"}, {"PBAwardedBanner", false}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBonusBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw::QIM184
