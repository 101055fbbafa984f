// The free games cycle the logo and the high-low stacks banner before the family's pair banners, which stay out of the
// rotation until the free games go to the pair chosen.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerList& bonus = game.BannerManager->BonusBanners;
    BannerList banners = {{"LogoBanner"}, {"HiLoStacksBonus"}};
    for (const Banner& banner : bonus) banners.push_back(banner);
    bonus = std::move(banners);
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
