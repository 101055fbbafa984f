// The family's banner lists, in cycling order.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

// The two awarded banners are off: the bell draws them itself.
void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {
        {"Banner01"}, {"Banner02"}, {"Banner03"}, {"Banner04"}, {"PickAwardedBanner", false}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"Banner01"}, {"Banner02"}, {"Banner03"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
