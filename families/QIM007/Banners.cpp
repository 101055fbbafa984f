// The family's banner lists, in cycling order: the pick's banner is shown by the major pick, and each major has a stacked
// banner in the free spins, shown once it is picked.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},  {"3InitiatesBanner"},       {"VorpelBanner"},
                           {"MoreStacked"}, {"FGAwardedBanner", false}, {"PickOneBanner", false}};
    banners.BonusBanners = {{"LogoBanner"},       {"M1Stacked", false}, {"M2Stacked", false},
                            {"M3Stacked", false}, {"M4Stacked", false}, {"M5Stacked", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
