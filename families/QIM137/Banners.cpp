// The family's banner lists, in cycling order; the free-games, bet and pay-table banners wait until they are called for.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},          {"3InitiatesBanner"}, {"Banner02"}, {"FGAwardedBanner", false},
                           {"VorpelBanner", false}, {"NoBanner", false}};
    banners.BonusBanners = {{"Vostrelle"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
