// The family's banner lists, in cycling order: the multiplied and stacked banners of the majors wait until shown.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"VorpelBanner"}, {"FGAwardedBanner", false}, {"PickOneBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}};
    for (int major = 1; major <= 5; ++major) {
        banners.MainBanners.push_back({Cat("M", major, "Multiplied"), false});
        banners.BonusBanners.push_back({Cat("M", major, "Multiplied"), false});
    }
    for (int major = 1; major <= 5; ++major) banners.BonusBanners.push_back({Cat("M", major, "Stacked"), false});
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
