// The family's banner lists, in cycling order: the free games awarded banner is out of the rotation.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"Banner03"}, {"FreeGamesBonus"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"Logo"}, {"FGLastsUntil"}, {"WinTogether"}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
