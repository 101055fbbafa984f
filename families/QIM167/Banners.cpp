// The family's banner lists: the free games hold a banner for each option, the chosen one enabled as they begin.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"Logo"}, {"Banner01"}, {"Banner02"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"Logo"}, {"Banner01"}, {"Stacked1", false}, {"Stacked2", false}, {"Stacked3", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
