// The game's banner lists, in cycling order: the awarded banner shows only when the bell or a retrigger brings it in.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"PlayYourChoice"}, {"WhatYouSee"}, {"WinFreeSpins"}, {"WinBig"}, {"PlayAllReels"}, {"FGAwardedBanner", false}};
    banners.BonusBanners = {{"WhatYouSee"}, {"WinFreeSpins"}, {"FGAwardedBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
