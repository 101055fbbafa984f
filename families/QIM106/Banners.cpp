// The family's banner lists, and its banner font.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "families/QIM106/QIM106.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = ChoiceMainBanners();
    // Entries marked false stay out of the cycle until something enables them by name.
    banners.BonusBanners = {{"LogoBanner"}, {"BonusSelect"}, {"MultiplierBanner", false}, {"FGAwardedBanner", false}};
    banners.BannerFont = "Banner";
}

const Module module{"Banners", Load};

}  // namespace

// The names must match those the choice's transitions use: "PickBanner" stands during the choice,
// then is disabled as "LogoBanner" takes over.
BannerList ChoiceMainBanners() {
    return {{"LogoBanner"}, {"YouChooseBanner"},    {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"MultiplierBanner", false},
            {"PickBanner"}, {"VorpelBanner", false}};
}

}  // namespace rw
