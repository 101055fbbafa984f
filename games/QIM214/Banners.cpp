// The game's banner lists, whole. The main one has no pick banner: the choice only holds the banner that is up when it
// starts.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {
        {"LogoBanner"}, {"YouChooseBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"MultiplierBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"AllWinsBanner"}, {"FGMultiplierBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
