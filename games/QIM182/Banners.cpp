// The banner lists, in cycling order. The bonus shows its logo as a banner of the rotation; the main stage draws it apart.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"BothSides"}, {"5TriggersBonus"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LeftLogoBanner"}, {"BothSides"}, {"5RetriggerBonus"}, {"FGFreeGamesBonus"}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
