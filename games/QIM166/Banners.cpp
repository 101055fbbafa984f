// The family's lists without "VorpelBanner".
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

// Assigns both lists whole, replacing whatever they held before; "FGAwardedBanner" starts disabled
// and stands in the main list only.
void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"Logo"}, {"12SymbolsTrigger"}, {"MoreStacked"}, {"SuperStacks"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"Logo"}, {"SuperStacks"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
