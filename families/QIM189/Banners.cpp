// The family's banner lists, in cycling order. The pick shows "PickOneBanner" and the swap into the free games the picked
// major's "<major>Stacked"; "FGBanner" stands twice in the bonus list.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},  {"3InitiatesBanner"},       {"VorpelBanner"},
                           {"MoreStacked"}, {"FGAwardedBanner", false}, {"PickOneBanner", false}};
    banners.BonusBanners = {{"LogoBanner"},       {"FGBanner"},         {"M1Stacked", false}, {"M2Stacked", false},
                            {"M3Stacked", false}, {"M4Stacked", false}, {"M5Stacked", false}, {"FGBanner"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
