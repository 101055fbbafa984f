// The main stage's banner list; the bonus stage shows none.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BannerManager->MainBanners = {{"LogoBanner"},           {"3InitiatesBanner"},       {"FeatureBanner"},
                                       {"ActsAsWild"},           {"FGAwardedBanner", false}, {"ReSpinAwarded", false},
                                       {"ReSpinsAwarded", false}};
    game.BannerManager->BonusBanners = {};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
