// The game's banner lists, in cycling order. The win banners come up only for an award of their symbol; the bonus banners
// tell the free games left, where the phone's render holds them.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},         {"3InitiatesBanner"},   {"FGAwardedBanner", false}, {"VorpelBanner", false},
                           {"Banner02"},           {"Banner03"},           {"Banner04", false},        {"M1WinBanner", false},
                           {"M2WinBanner", false}, {"M3WinBanner", false}, {"M4WinBanner", false},     {"M5WinBanner", false}};
    banners.BonusBanners = {{"Logo"}, {"FGRemaining"}, {"1FGRemaining"}, {"LastFG"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
