// The game's banner lists: no bet-level banner in the main stage, and the logo alone in the bonus.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"Logo"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
