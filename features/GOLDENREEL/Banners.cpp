// The golden reel's locked banner joins the bonus list, off until a reel turns.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "features/GOLDENREEL/GoldenReel.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    const std::string tag = GoldenReelAssets{}.LockedBanner;
    for (const Banner& banner : banners.BonusBanners)
        if (banner.tag == tag) return;
    banners.BonusBanners.push_back({tag, false});
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
