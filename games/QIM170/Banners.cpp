// The win banners of the high symbols and the wild stay out of the rotation until a win shows one, held with its count.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    const BannerList winBanners = {{"HP1WinBanner", false}, {"HP2WinBanner", false}, {"HP3WinBanner", false},
                                   {"HP4WinBanner", false}, {"HP5WinBanner", false}, {"WD1WinBanner", false}};
    banners.MainBanners = {{"LogoBanner"}, {"Banner01"}, {"Banner02"}, {"Banner03"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"Banner01"}};
    for (BannerList* list : {&banners.MainBanners, &banners.BonusBanners})
        for (const Banner& banner : winBanners) list->push_back(banner);
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
