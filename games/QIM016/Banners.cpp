// The bonus shows the logo alone.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BannerManager->BonusBanners = {{"Logo"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
