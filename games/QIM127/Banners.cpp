// The family's main list without its leading "LogoBanner"; the free games keep the family's pair banners.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"FGPickReveal"}, {"FGSuperStackReels"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
