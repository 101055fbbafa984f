// The game's banner lists, in cycling order. "MultiplierBanner" comes up only where a layer goes to it by its tag.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {
        {"LogoBanner"}, {"YouChooseBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"MultiplierBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"BonusReelsInPlay"}, {"MultiplierBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
