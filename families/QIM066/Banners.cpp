// The family's banner lists: "RightToLeft" in both stages, and in the bonus what makes it last.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"Logo"}, {"RightToLeft"}, {"FreeGamesTrigger"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"Logo"}, {"BonusLastsUntil"}, {"M1Wins"}, {"RightToLeft"}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
