// The multiplier win banner joins the common lists, out of the rotation until a win shows it; a game's own lists replace
// these.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    for (BannerList* list : {&banners.MainBanners, &banners.BonusBanners}) list->push_back({"MultiplierWinBanner", false});
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
