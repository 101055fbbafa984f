// The family's main list without the side-bet and stack banners; the free games keep the family's list.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {
        {"LogoBanner"}, {"EvenMoreWithMysteryTallex"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"VorpelBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
