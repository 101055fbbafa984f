// The game's banner lists, in cycling order: the pick's announcement is out of the rotation, and no list has a bonus logo.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"Logo"}, {"3BO1AwardsPB"}, {"LLOverlaySymbols"}, {"LLWinAddMultiplier"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"Banner01"}, {"Banner02"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
