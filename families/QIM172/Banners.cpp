// The family's banner lists, in cycling order. "FGAwardedBanner" waits for the bell to enable it.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"LogoBanner"}, {"RandomWilds"},
                           {"LockedWilds"},      {"StacksAwardRespins"}};
    banners.BonusBanners = {{"FreeGamesBonus"}, {"Logo"}, {"LockedWilds"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
