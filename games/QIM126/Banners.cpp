// The game's banner lists, in cycling order; the awarded banner and the feature's banner are enabled when they apply.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"Banner03"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"FGBanner"}, {"BiggerWinsBanner"}, {"LogoBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
