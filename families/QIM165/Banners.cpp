// The family's banner lists: each stacked major has a banner of its own, off until a transform or a win shows it.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},        {"3InitiatesBanner"},  {"StackedScatter"},    {"FGAwardedBanner", false},
                           {"StackedHP1", false}, {"StackedHP2", false}, {"StackedHP3", false}, {"StackedHP4", false},
                           {"StackedHP5", false}};
    banners.BonusBanners = {{"LogoBanner"},        {"FGBanner"},          {"GameFeatureBanner"}, {"StackedHP1", false},
                            {"StackedHP2", false}, {"StackedHP3", false}, {"StackedHP4", false}, {"StackedHP5", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
