// The main stage's banners of a tumbling game; the free spins keep the earlier list.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BannerManager->MainBanners = {
        {"LogoBanner"}, {"FGInitiatesBanner"}, {"InitiatesTumbles"}, {"MoreTumbles"}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
