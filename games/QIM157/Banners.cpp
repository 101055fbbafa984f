// The banner lists are QIM141's, whose module this game borrows, with "Banner04" in the main stage's cycle as well.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    for (Banner& banner : game.BannerManager->MainBanners)
        if (banner.tag == "Banner04") banner.enabled = true;
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
