// The family's banner lists, in cycling order. Both carry the pick's banners, since the pick can run in either stage; the
// pick shows "NoBanner", an empty one, while its intro plays.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},         {"WinFreeGamesBanner"}, {"WinsCanAwardBanner"}, {"FGAwardedBanner", false},
                           {"PickBanner1", false}, {"PickBanner2", false}, {"PickBanner3", false}, {"PickLogoBanner", false},
                           {"NoBanner", false}};
    banners.BonusBanners = {{"LogoBanner"},         {"FGBanner"},           {"PickBanner1", false},
                            {"PickBanner2", false}, {"PickBanner3", false}, {"PickLogoBanner", false},
                            {"NoBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
