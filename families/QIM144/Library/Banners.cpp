// A win banner's count is drawn in the font of the winning symbol: "BannerFont" followed by its name.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM144/QIM144.h"

namespace rw {
namespace {

void SetWinBanner(BannerManager& self, const host::Award* award) {
    CommonBanners& common = self.Ext<CommonBanners>();
    common.common_SetWinBanner(self, award);
    if (self.WIN_BANNER_QTY > 0 && award && award->type)
        self.BannerFont = Cat(common.common_BannerFont, self.game.Stage->GetSymbolName(*award->type));
}

void Load(Game& game) {
    BannerManager& banners = *game.BannerManager;
    banners.Ext<CommonBanners>().common_SetWinBanner = banners.SetWinBanner.Get();
    banners.SetWinBanner = SetWinBanner;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
