// The family's banner lists, in cycling order. The main list has no logo, so the pistons' return to it only unfreezes.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"RTL"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"RTL"}, {"HigherMultBanner"}, {"AnyMultBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
