/*
 * Replaces the main and bonus banner lists outright, dropping whatever entries they held before.
 */
#include "games/QIM010/LogoBanner.h"

#include "common/Library/Banners.h"

namespace rw {

void ShowLogoBannerOnly(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"LogoBanner"}};
    banners.BonusBanners = {{"LogoBanner"}};
}

}  // namespace rw
