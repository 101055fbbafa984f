// The free games count a win banner's symbols by half, rounded down: a count has no halves to show.
#include "common/Library/Banners.h"

#include "common/Game.h"

namespace rw {
namespace {

void HalveBonusCount(Previous<&BannerManager::SetWinBanner> previous, BannerManager& self, const host::Award* award) {
    previous(self, award);
    if (self.WIN_BANNER_QTY > 0 && self.game.StageName() == "Bonus") self.WIN_BANNER_QTY /= 2;
}

void Load(Game& game) {
    game.BannerManager->SetWinBanner.Wrap(HalveBonusCount);
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
