// The win banner's count is drawn in a font of the winning symbol's own, "<symbol>BannerWin". The bonus copy does the same.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void CountInSymbolFont(WinCycle& self, const host::Award* award) {
    BannerManager& banners = *self.game.BannerManager;
    banners.SetWinBanner(award);
    banners.BannerFont = banners.WIN_BANNER_TYPE + "BannerWin";
}

void Load(Game& game) {
    game.MainStates.winCycle->CycleWinBanner = CountInSymbolFont;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
