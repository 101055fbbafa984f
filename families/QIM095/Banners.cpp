// The family's banner lists: the free-games banners wait out of the main cycle, and the free games show none.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"FGStarts"}, {"WinningCombos"}, {"FGAwardedBanner", false}, {"NoBanner", false}};
    banners.BonusBanners = {};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
