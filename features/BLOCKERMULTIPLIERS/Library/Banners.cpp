// The win banner shows the sum of the multipliers on the screen, in both stages.
#include "common/Library/Banners.h"

#include "features/BLOCKERMULTIPLIERS/BlockerMultipliers.h"

namespace rw {
namespace {

constexpr std::string_view WinBanner = "MultiplierWinBanner";

// The award is not used: the banner counts the multipliers, not the award's symbols. With no count the banners stay.
void SetWinBanner(BannerManager& self, const host::Award*) {
    self.WIN_BANNER_QTY = self.game.Utility().Ext<BlockerStage>().MultiplierThisSpin;
    self.WIN_BANNER_TYPE = "Multiplier";
    if (self.WIN_BANNER_QTY <= 0) return;
    for (const Banner& banner : self.Current())
        if (banner.tag == WinBanner) {
            self.GoTo(WinBanner, true);
            self.EnableBanner(WinBanner, false);
            return;
        }
}

void Load(Game& game) {
    game.BannerManager->SetWinBanner = SetWinBanner;
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
