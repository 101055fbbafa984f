// The family's banner lists: one scatter-pay banner per choosable symbol in each stage, that of the choice enabled.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw::QIM196 {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},           {"3InitiatesBanner"},    {"FGAwardedBanner", false}, {"HP1ScatterPay", false},
                           {"HP2ScatterPay", false}, {"HP3ScatterPay", true}, {"HP4ScatterPay", false}};
    banners.BonusBanners = {{"LogoBanner"},
                            {"FGBanner"},
                            {"FGHP1ScatterPay", false},
                            {"FGHP2ScatterPay", false},
                            {"FGHP3ScatterPay", false},
                            {"FGHP4ScatterPay", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw::QIM196
