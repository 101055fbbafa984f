// The game's banner lists, in cycling order; the awarded banner is enabled by the framework when it applies.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"BiggerWins"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"BiggerWins"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
