// The game's banner lists, in cycling order.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"AnyMultBanner"}, {"HigherMultBanner"}, {"LogoBanner"},
                           {"RTL"},           {"3InitiatesBanner"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"RTL"}, {"AnyMultBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
