// The family's banner lists, in cycling order: the chosen symbol's pays banner is enabled when it is chosen.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"StartFreeGames"}, {"FGAwardedBanner", false}, {"HP1Pays", false},
                           {"HP2Pays", false}, {"HP3Pays", false},         {"HP4Pays", false}};
    banners.BonusBanners = {{"FreeGamesBonus"}, {"HP1Pays", false}, {"HP2Pays", false}, {"HP3Pays", false}, {"HP4Pays", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
