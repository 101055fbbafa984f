// The family's banner lists, in cycling order: the split-symbol and initiation banners rotate, and six symbols have win
// banners in both stages.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},         {"SplitSymbolsBanner"},     {"10SymbolBanner"},           {"5InitiatesBanner"},
                           {"10InitiatesBanner"},  {"FGAwardedBanner", false}, {"PressButtonBanner", false}, {"VorpelBanner", false},
                           {"LGWinBanner", false}, {"H1WinBanner", false},     {"H2WinBanner", false},       {"H3WinBanner", false},
                           {"H4WinBanner", false}, {"H5WinBanner", false}};
    banners.BonusBanners = {{"LogoBanner"},         {"VorpelBanner", false}, {"FreeSpinsBanner"},
                            {"LGWinBanner", false}, {"H1WinBanner", false},  {"H2WinBanner", false},
                            {"H3WinBanner", false}, {"H4WinBanner", false},  {"H5WinBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
