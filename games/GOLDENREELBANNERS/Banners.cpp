// The golden-reel game's bonus banners: the common ones and the locked banner that a reel's turn shows, off until then.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BannerManager->BonusBanners.push_back({"FGGoldenReelLocked", false});
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
