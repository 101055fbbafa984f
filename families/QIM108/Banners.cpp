// The family's banner lists: the free games' major banners stand off until the bonus start enables the chosen one.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"Logo"}, {"3InitiatesBanner"}, {"PickBanner"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"FGLogo"},           {"FGFreeGamesBonus"}, {"BannerHP1", false},
                            {"BannerHP2", false}, {"BannerHP3", false}, {"BannerHP4", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
