// The family's banner lists, in cycling order. The respin banner comes up frozen with a main-stage respin, and the free
// games show nothing else.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"RespinIncrease"}, {"FGAwardedBanner", false}, {"RespinBanner", false}};
    banners.BonusBanners = {{"RespinBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
