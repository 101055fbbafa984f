// The family's banner lists, in cycling order. The free games have one banner per pair of chosen symbols, "FGBanner<hi><lo>",
// each out of the rotation until the pick shows its own.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"FGPickReveal"}, {"FGSuperStackReels"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}};
    banners.BonusBanners.clear();
    for (const int hi : {1, 2, 3})
        for (const int lo : {4, 5, 6}) banners.BonusBanners.push_back({Cat("FGBanner", hi, lo), false});
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
