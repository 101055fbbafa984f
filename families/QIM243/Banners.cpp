// The family's banners beside the common ones: the award banners stay off until the win presentation brings one up, and the
// free games drop the feature banner for the ways and cash-value banners.
#include "common/Library/Banners.h"

#include <algorithm>

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    for (const Banner& banner : {Banner{"BiDirPaysBanner"}, Banner{"STCycleBanner"}, Banner{"STAwardedBanner", false},
                                 Banner{"WaysBanner", false}, Banner{"Blank", false}})
        banners.MainBanners.push_back(banner);
    BannerList& bonus = banners.BonusBanners;
    const auto feature = std::find_if(bonus.begin(), bonus.end(), [](const Banner& b) { return b.tag == "GameFeatureBanner"; });
    if (feature != bonus.end()) bonus.Remove(static_cast<int>(feature - bonus.begin()) + 1);
    for (const Banner& banner : {Banner{"STCycleBanner"}, Banner{"3InitiatesBanner"}, Banner{"BiDirPaysBanner"},
                                 Banner{"STAwardedBanner", false}, Banner{"FGAwardedBanner", false}, Banner{"WaysBanner", false}})
        bonus.push_back(banner);
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
