// The family's banner lists: the pick banners are off until the climb pick or the free-games pick turns them on.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},         {"3InitiatesBanner"},  {"FGAwardedBanner", false}, {"PBAwardedBanner", false},
                           {"Pick1", false},       {"Pick2", false},      {"Pick3", false},           {"Banner03"},
                           {"PickBanner1", false}, {"PickBanner2", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"FGBanner"}, {"FGFeature"}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
