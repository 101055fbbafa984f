// The family's banner lists, in cycling order. The win banners of the Majors wait for award parsing to show them.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {
        {"LogoBanner"},         {"3InitiatesBanner"},  {"FGAwardedBanner", false}, {"VorpelBanner", false}, {"Banner02"},
        {"Banner03"},           {"Banner04"},          {"M1WinBanner", false},     {"M2WinBanner", false},  {"M3WinBanner", false},
        {"M4WinBanner", false}, {"M5WinBanner", false}};
    banners.BonusBanners = {{"Logo"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
