// The family's banner lists, in cycling order: the free-games banner waits in the main list for a bonus award's bell, and
// the bonus list has none.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"Logo"}, {"Banner01"}, {"HP1HP2PayMore"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"Logo"}, {"Banner01"}, {"HP1HP2PayMore"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
