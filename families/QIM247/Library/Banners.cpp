// Phones show only the multiplier banner: the others go on cycling unseen.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw::QIM247 {
namespace {

void DrawOnPhoneOnlyMultiplier(Previous<&BannerManager::Draw> previous, BannerManager& self) {
    const BannerList& banners = self.Current();
    const bool multiplier = banners.Has(self.currentBanner) && banners[self.currentBanner].tag == "MultiplierBanner";
    if (!self.game.OnPhone() || multiplier) previous(self);
}

void Load(Game& game) {
    game.BannerManager->Draw.Wrap(DrawOnPhoneOnlyMultiplier);
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw::QIM247
