// The family's main banner list, in cycling order, with win banners for six symbols; the free spins keep the earlier
// layers' list.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BannerManager->MainBanners = {{"LogoBanner"},
                                       {"Banner1"},
                                       {"Banner2"},
                                       {"VorpelBanner"},
                                       {"LGWinBanner", false},
                                       {"A1WinBanner", false},
                                       {"B1WinBanner", false},
                                       {"C1WinBanner", false},
                                       {"D1WinBanner", false},
                                       {"E1WinBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
