// The family's banner lists: both stages tell of more respins and of the scatter.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},  {"3InitiatesBanner"}, {"FGAwardedBanner", false},
                           {"MoreRespins"}, {"ScatterBanner"},    {"VorpelBanner", false}};
    banners.BonusBanners = {{"FGGamesBonus"}, {"MoreRespins"}, {"ScatterBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
