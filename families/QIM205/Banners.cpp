// The family's banner lists, in cycling order. The win banners, one per major and the wild, and the whole capture's, wait
// out of the rotation for the capture and the win presentation to hold them.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},          {"3BO1AwardsFG"},        {"CapturingTwo"},        {"FGAwardedBanner", false},
                           {"HP1WinBanner", false}, {"HP2WinBanner", false}, {"HP3WinBanner", false}, {"HP4WinBanner", false},
                           {"WD1WinBanner", false}, {"AllWinBanner", false}};
    banners.BonusBanners = {{"LogoBanner"},          {"FGFreeGamesBonus"},    {"HP1WinBanner", false}, {"HP2WinBanner", false},
                            {"HP3WinBanner", false}, {"HP4WinBanner", false}, {"WD1WinBanner", false}, {"AllWinBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
