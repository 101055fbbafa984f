// The family's banner lists: group pays in both stages.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"GroupPaysBanner"}};
    banners.BonusBanners = {{"FGLogoBanner"}, {"FGBanner"}, {"FGGroupPaysBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
