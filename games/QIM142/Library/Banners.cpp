// An act on which every symbol is lucky shows its multiplier with the art of its own, "<multiplier>xBannerAllLucky".
#include "common/Library/Banners.h"

#include "features/LUCKYSYMBOLS/LuckySymbols.h"

namespace rw {
namespace {

std::string AllLuckyArt(Previous<&LuckyBanner::MultiplierBanner> previous, BannerManager& self, const LuckyAct& act) {
    const std::string banner = previous(self, act);
    return act.affectedType == AllLucky ? Cat(banner, "AllLucky") : banner;
}

void Load(Game& game) {
    game.BannerManager->Ext<LuckyBanner>().MultiplierBanner.Wrap(AllLuckyArt);
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
