// The family's lists, with "MysteryTallex" after "MoreStacked" in place of the family's "EvenMoreWithMysteryTallex" in the
// main rotation.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},    {"ActivateMysteryTallex"},  {"3InitiatesBanner"},   {"MoreStacked"},
                           {"MysteryTallex"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
