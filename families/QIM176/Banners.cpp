// The family's banner lists, in cycling order. "FGAwardedBanner" waits for the bell to enable it.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"Logo"}, {"Banner01"}, {"Banner02"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"Logo"}, {"Banner01"}, {"Banner02"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
