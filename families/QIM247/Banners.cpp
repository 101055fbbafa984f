// The family's banner lists, in cycling order: the main stage's are those of the choice family QIM106. The pick banner
// and the logo are driven by the free-games choice.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "families/QIM106/QIM106.h"

namespace rw::QIM247 {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = ChoiceMainBanners();
    banners.BonusBanners = {{"LogoBanner"}, {"BonusReelsInPlay"}, {"MultiplierBanner", false}};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw::QIM247
