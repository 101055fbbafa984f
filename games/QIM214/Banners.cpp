// The game's banner lists: in the main stage the family's rotation without its pick and Vorpel banners, so that the choice
// only holds the banner that is up when it starts.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "families/QIM106/QIM106.h"

namespace rw {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = ChoiceMainBanners();
    banners.MainBanners.RemoveIf([](const Banner& banner) { return banner.tag == "PickBanner" || banner.tag == "VorpelBanner"; });
    banners.BonusBanners = {{"LogoBanner"}, {"AllWinsBanner"}, {"FGMultiplierBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw
