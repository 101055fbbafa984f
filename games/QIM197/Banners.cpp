// The game's banner lists, in cycling order: the awarded and maximum-bet banners show only when the framework brings them in.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},        {"3InitiatesBanner"},       {"CollectFGSF1"},
                           {"LockedWildsBanner"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"MultiplierBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
