// The family's banner lists: the free games show whether three or four bonus symbols started them.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"Logo"}, {"3InitiatesBanner"}, {"Banner03"}, {"Banner04"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"Logo", false}, {"3WWBanner"}, {"4WWBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
