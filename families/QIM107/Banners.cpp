// The split-symbol family's banner lists: the majors and the wild have win banners in both stages.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

const BannerList WinBanners = {{"M1WinBanner", false}, {"M2WinBanner", false}, {"M3WinBanner", false},
                               {"M4WinBanner", false}, {"M5WinBanner", false}, {"WWWinBanner", false}};

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"5SplitEquals10"}, {"SplitSymbolsBanner"},     {"Any5Awards6"},        {"Any6Awards12"},
                           {"LogoBanner"},     {"FGAwardedBanner", false}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"FreeGamesBonus"}, {"5SplitSymbolsEquals10"}, {"LogoBanner"}, {"WatchForSplitSymbols"}};
    for (BannerList* list : {&banners.MainBanners, &banners.BonusBanners})
        for (const Banner& banner : WinBanners) list->push_back(banner);
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
