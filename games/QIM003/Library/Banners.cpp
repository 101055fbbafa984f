// A win banner's count is drawn in the font of the award's basic symbol: a variant shows the banner of its own name with
// its basic symbol's figures. An award that finds no win banner leaves the font as the last one set it.
#include "common/Library/Banners.h"

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

void CountInBasicSymbolFont(Previous<&BannerManager::SetWinBanner> previous, BannerManager& self, const host::Award* award) {
    previous(self, award);
    if (!award || !award->type || *award->type < 0) return;
    GameStage& stage = *self.game.Stage;
    self.WIN_BANNER_TYPE = stage.GetSymbolName(stage.GetBasicSymbolType(*award->type));
    if (self.WIN_BANNER_QTY > 0) self.BannerFont = Cat(self.WIN_BANNER_TYPE, "BannerFont");
}

void Load(Game& game) {
    game.BannerManager->SetWinBanner.Wrap(CountInBasicSymbolFont);
}

const Module module{"Library/Banners", Load};

}  // namespace
}  // namespace rw
