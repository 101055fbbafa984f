// The family's banner lists, in cycling order.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

// "FGAwardedBanner" is the bell's to show and hold.
void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},  {"EvenMoreWithMysteryTallex"}, {"3InitiatesBanner"},
                           {"MoreStacked"}, {"FGAwardedBanner", false},    {"VorpelBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FreeGamesBonus"}, {"EvenMoreWithMysteryTallex"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
