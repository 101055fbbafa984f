// The logo leads both stages' banners, before the lines played.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"PlayingXXXLines"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"PlayingXXXLines"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
