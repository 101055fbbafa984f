// The game's banner lists, in cycling order: the pick's banner in the main list, and in the bonus list the banner of each
// major, shown once it is picked.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {
        {"LogoBanner"}, {"B1InitiatesBanner"}, {"FGAwardedBanner", false}, {"PickOneBanner", false}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"LogoBanner"},        {"HP1Stacked", false}, {"HP2Stacked", false},
                            {"HP3Stacked", false}, {"HP4Stacked", false}, {"HP5Stacked", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
