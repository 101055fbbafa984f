// The game's banner lists: the logo is the sprite "Logo"; the bet level and the bell switch the two that start disabled.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"Logo"}, {"12SymbolsTrigger"}, {"MoreStacked"}, {"VorpelBanner", false}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"Logo"}, {"SuperStacks"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
