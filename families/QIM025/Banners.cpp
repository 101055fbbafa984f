// The family's banner lists: the lines banner stays up but for the awarded banner.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"PlayingXXXLines"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"PlayingXXXLines"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
