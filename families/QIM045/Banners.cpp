// The family's banner lists: the split bonus rule in the main rotation, and each high symbol's win banner out of it until a
// win shows it.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

const BannerList WinBanners = {{"WWWinBanner", false}, {"M1WinBanner", false}, {"M2WinBanner", false},
                               {"M3WinBanner", false}, {"M4WinBanner", false}, {"M5WinBanner", false}};

BannerList With(BannerList list, const BannerList& more) {
    for (const Banner& banner : more) list.push_back(banner);
    return list;
}

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = With({{"LogoBanner"},
                                {"2In1Banner"},
                                {"5SplitIs10Banner"},
                                {"5BonusBanner"},
                                {"6BonusBanner"},
                                {"FGAwardedBanner", false},
                                {"VorpelBanner"}},
                               WinBanners);
    banners.BonusBanners = With({{"LogoBanner"}, {"FreeGamesBanner"}}, WinBanners);
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
