// The family's banner lists: a "BothSides" banner in both stages.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"BothSides"}, {"5TriggersBonus"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"BothSides"}, {"5RetriggerBonus"}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
