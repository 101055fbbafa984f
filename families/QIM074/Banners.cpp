// The family's banner lists, in cycling order; the free games show none.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},       {"3InitiatesBanner"},       {"LeftToRight"},
                           {"CollectAllBanner"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}};
    banners.BonusBanners = {};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
