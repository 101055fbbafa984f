// The main stage's banners; the free spins show none.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {
        {"LogoBanner"},         {"3InitiatesBanner"}, {"LeftToRight"}, {"CollectAllBanner", false}, {"FGAwardedBanner", false},
        {"VorpelBanner", false}};
    banners.BonusBanners = {};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
