// The main stage's banners in cycling order; the free games show none, their banner area holding the collection meter.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw::QIM071 {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},           {"3InitiatesBanner"}, {"CollectU1"}, {"CollectionMultiplier"},
                           {"EvenBiggerCollection"}, {"LeftToRight"},      {"1024ways"},  {"FGAwardedBanner", false},
                           {"VorpelBanner", false}};
    banners.BonusBanners = {};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw::QIM071
