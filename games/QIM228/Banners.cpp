// The game's banner lists, in cycling order, with win banners for six symbols that come up only while their award shows.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},         {"WinMore"},
                           {"3InitiatesBonus"},    {"FGAwardedBanner", false},
                           {"M1WinBanner", false}, {"M2WinBanner", false},
                           {"M3WinBanner", false}, {"M4WinBanner", false},
                           {"M5WinBanner", false}, {"WSWinBanner", false}};
    banners.BonusBanners = {{"LogoBanner"},         {"FreeGamesBonus"},     {"WinMore"},
                            {"M1WinBanner", false}, {"M2WinBanner", false}, {"M3WinBanner", false},
                            {"M4WinBanner", false}, {"M5WinBanner", false}, {"WSWinBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
