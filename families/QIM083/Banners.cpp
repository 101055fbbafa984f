// The family's banner lists, in cycling order: the remix shows its two banners, and the free games awarded banner is out of
// the rotation.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},        {"Banner01"}, {"Banner02"}, {"RemixCycle", false}, {"FGAwardedBanner", false},
                           {"RemixBanner", false}};
    banners.BonusBanners = {{"Banner01"}, {"Banner02"}, {"LogoBanner"}, {"RemixCycle", false}, {"RemixBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
