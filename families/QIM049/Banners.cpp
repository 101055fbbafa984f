// The family's banner lists: the side bet is announced in the main rotation; the free games awarded banner is the bell's to
// show, and the common bet-level handler enables "VorpelBanner" away from level 1.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},  {"EvenMoreWithMysteryTallex"}, {"ActivateMysteryTallex"}, {"3InitiatesBanner"},
                           {"MoreStacked"}, {"FGAwardedBanner", false},    {"VorpelBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FreeGamesBonus"}, {"EvenMoreWithMysteryTallex"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
