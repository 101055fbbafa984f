// The family's banner lists: the reward board freezes the banner of the picks that remain, and "Nothing" stands in for the
// cycle on the board and during the paytable.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw::QIM191 {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},          {"3InitiatesBanner"},    {"FGAwardedBanner", false}, {"5SplitSymbolsEquals10"},
                           {"HP1WinBanner", false}, {"HP2WinBanner", false}, {"HP3WinBanner", false},    {"Pick1", false},
                           {"Pick2", false},        {"Pick3", false},        {"Pick4", false},           {"Pick5", false},
                           {"Nothing", false}};
    banners.BonusBanners = {
        {"LogoBanner"},          {"FGBanner"},           {"GameFeatureBanner", false}, {"FGAwardedBanner", false}, {"HP1WinBanner", false},
        {"HP2WinBanner", false}, {"HP3WinBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw::QIM191
