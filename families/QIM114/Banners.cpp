// The family's banner lists, in cycling order, announcing the split and golden-reel features. The awarded banner comes up
// with a trigger, the HP1 win banner while the win cycle shows an award of HP1, and the locked banner while reels turn
// golden.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"},      {"3InitiatesBanner"},       {"DHP1CountsAs2"},
                           {"FGHP1SplitsInFG"}, {"FGAwardedBanner", false}, {"HP1WinBanner", false}};
    banners.BonusBanners = {{"LogoBanner"},
                            {"FGFreeGamesBonus"},
                            {"FGAnyReelBecomesGolden"},
                            {"FGGoldenReelsSplitFGHP1"},
                            {"FGGoldenReelLocked", false},
                            {"HP1WinBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
