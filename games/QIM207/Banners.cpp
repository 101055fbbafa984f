// The game's banner lists, in cycling order. The bonus list has no banner for the expansions: their request to show one
// holds the banner in view.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"3orMoreBO1Awards"}, {"WildExpandsLeft"}, {"Logo"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"GameFeatureBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
