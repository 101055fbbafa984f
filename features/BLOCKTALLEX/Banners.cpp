// The block bonus's banners: six that cycle in the main stage, the free spins awarded that a block holds, and none in the bonus.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"IncreasingYourBet"},           {"PlayToWinJackpot"},
                           {"MoreStacks"}, {"Collect3SF"},       {"FGAwardedBanner", false, true}};
    banners.BonusBanners = {};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
