// The family's banner lists: the bonus list holds a stacked-major banner for each major, the chosen one enabled as the
// free games open.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"3InitiatesBanner"}, {"ChooseMajor"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"},        {"FGBanner"},          {"StackedHP1", false},
                            {"StackedHP2", false}, {"StackedHP3", false}, {"StackedHP4", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
