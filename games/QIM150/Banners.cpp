// The game's banner lists, in cycling order, in place of the family's: the multiplier banners lead the main stage's.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"AnyMultBanner"}, {"HigherMultBanner"}, {"LogoBanner"},
                           {"RTL"},           {"3InitiatesBanner"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"RTL"}, {"HigherMultBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
