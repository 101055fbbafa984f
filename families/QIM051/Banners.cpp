// The family's banner lists, in cycling order: both stages advertise the scatter values.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},
                           {"3InitiatesBanner"},
                           {"ScatterTallexBanner"},
                           {"MoreScatterTallexBanner"},
                           {"HigherScatterTallexBanner"},
                           {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"logo"}, {"MoreScatterTallex"}, {"HigherScatterTallexValues"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
