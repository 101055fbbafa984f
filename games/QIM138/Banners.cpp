// The game's banner lists, in cycling order; "FGAwardedBanner" comes up only at the bell of a bonus trigger.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"GamePaysLTRandRTL"}, {"MoreSuperSymbols"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"Logo"}, {"FreeGamesBanner"}, {"GamePaysLTRandRTL"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
