// The family's banner lists, in cycling order: the stacks are announced in both stages.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"Logo"}, {"VorpelBanner", false}, {"12SymbolsTrigger"}, {"MoreStacked"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"Logo"}, {"SuperStacks"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
