// The family's banner lists, in cycling order; the awarded and bet-level banners are enabled by the framework when they
// apply.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},         {"Banner03"}, {"3InitiatesBanner"}, {"FGStartsBanner"}, {"FGAwardedBanner", false},
                           {"VorpelBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"BiggerWins"}, {"Banner03"}, {"WinScatterAwards"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
