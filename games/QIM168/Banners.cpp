// The pick of a major shows its own banner while the player picks, and the picked symbol's stacked banner in the free games,
// which start with none enabled.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"12FGStartsFG"}, {"PickOneBanner", false}};
    banners.BonusBanners.clear();
    for (const std::string_view symbol : {"AA", "BB", "CC", "DD", "EE"}) banners.BonusBanners.push_back({Cat(symbol, "Stacked"), false});
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
