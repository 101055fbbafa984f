// The banner lists of both stages; the respin switches "ReSpinBanner" on and off.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"},       {"Banner04"},           {"Banner05"},
                           {"Banner06"},   {"FGAwardedBanner", false}, {"ReSpinBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"Banner04"}, {"Banner05"}, {"Banner06"}, {"ReSpinBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
