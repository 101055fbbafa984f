// The game's banner lists, in cycling order: the free games awarded banner is out of the rotation until the bell shows it.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"BothSides"}, {"5TriggersBonus"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"BothSides"}, {"5RetriggerBonus"}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
