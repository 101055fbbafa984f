// The family's banner lists. The right-hand lists form a second banner area, which the family's banner manager draws.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.MainBanners = {{"Logo"}, {"Banner01"}, {"Banner02"}, {"Banner03"}, {"Banner04"}, {"PBPickASymbol", false}};
    banners.BonusBanners = {{"Logo"}, {"Banner01"}, {"HP1WinBanner", false}};
    RightBanners& right = banners.Ext<RightBanners>();
    right.MainBannersRight = {{"FGAwardedBanner", false},
                              {"PBAwardedBanner", false},
                              {"HP1WinBanner", false},
                              {"PBBonusBanner", false},
                              {"PBPickASymbol", false}};
    right.BonusBannersRight = {};
}

const Module module{"Banners", Load};

}  // namespace
}  // namespace rw::QIM151
