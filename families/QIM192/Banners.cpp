// The family's banner lists, in cycling order. The spins-awarded banner of the superstack's width waits out of the rotation
// until the superstack's animation holds it.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},
                           {"HP1StacksAward"},
                           {"HP2StacksAward"},
                           {"HP3StacksAward"},
                           {"SpinsAwardedBanner3", false},
                           {"SpinsAwardedBanner4", false},
                           {"SpinsAwardedBanner5", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"WYSIWYGBanner"}, {"BlockTallexFeature"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
