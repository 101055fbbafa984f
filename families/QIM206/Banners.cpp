// The family's banner lists, in cycling order: the awarded and jackpot banners are out of the rotation until the award
// handling brings them up.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},          {"3InitiatesBanner"},       {"3PickBanner"},
                           {"GameFeatureBanner"},   {"FGAwardedBanner", false}, {"PBAwardedBanner", false},
                           {"JackpotBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"GameFeatureBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
