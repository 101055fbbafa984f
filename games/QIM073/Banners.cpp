// The game's banner lists, in cycling order: one bonus banner for each major, shown only once it is picked.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}, {"B1InitiatesBanner"}};
    banners.BonusBanners = {{"AAStacked", false}, {"BBStacked", false}, {"CCStacked", false}, {"DDStacked", false}, {"EEStacked", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
