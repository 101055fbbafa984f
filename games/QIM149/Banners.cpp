// The bonus list gains the super-stack awards banner after the free-games one; the main list stays the family's.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BannerManager->BonusBanners = {{"LogoBanner"},         {"FGBanner"},           {"FGSuperStackedAwards"},  {"PickBanner1", false},
                                        {"PickBanner2", false}, {"PickBanner3", false}, {"PickLogoBanner", false}, {"NoBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
