// The family's banner lists, in cycling order. The pick banner and the logo are driven by the free-games choice. Phones show
// only the multiplier banner: the others go on cycling unseen.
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
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {
        {"LogoBanner"}, {"YouChooseBanner"},    {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"MultiplierBanner", false},
        {"PickBanner"}, {"VorpelBanner", false}};
    banners.BonusBanners = {{"LogoBanner"}, {"BonusReelsInPlay"}, {"MultiplierBanner", false}};
    banners.Draw.Wrap(DrawOnPhoneOnlyMultiplier);
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw::QIM247
