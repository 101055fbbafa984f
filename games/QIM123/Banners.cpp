// The free games lead with the bonus choice's banner; the family's spin end brings the multiplier banner forward. The main
// stage keeps the family's list.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BannerManager->BonusBanners = {{"SandrelBonus"}, {"MultiplierBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
