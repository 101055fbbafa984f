// A royal award shows no win banner: the logo stands, frozen, with no count. The bonus copy does the same.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void CycleWinBanner(WinCycle& self, const host::Award* award) {
    Game& game = self.game;
    BannerManager& banners = *game.BannerManager;
    if (!award || !game.Symbol->Attr(award->type, "Royal")) return banners.SetWinBanner(award);
    banners.WIN_BANNER_QTY = 0;
    banners.GoTo("LogoBanner", true);
}

void Load(Game& game) {
    game.MainStates.winCycle->CycleWinBanner = CycleWinBanner;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
