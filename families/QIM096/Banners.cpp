// The family's banner lists: the main cycle announces the long runs of free games.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {
        {"LogoBanner"}, {"3InitiatesBanner"}, {"UpTo108GamesBanner"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"3InitiatesBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
