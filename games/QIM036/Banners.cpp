// The banner lists: the bonus stage cycles four banners of its own after the main stage's two.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"3InitiatesBanner"},      {"Banner01"}, {"Banner02"}, {"Banner03"},
                            {"Banner04"},   {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
