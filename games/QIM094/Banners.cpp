// The family's lists, with "MoreStacked" in the main rotation after "VorpelBanner".
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},  {"3InitiatesBanner"},       {"VorpelBanner"},
                           {"MoreStacked"}, {"FGAwardedBanner", false}, {"PickOneBanner", false}};
    for (int major = 1; major <= 5; ++major) banners.MainBanners.push_back({Cat("M", major, "Multiplied"), false});
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
