// A win banner's count is drawn in a font of its symbol and stage ("BannerFontM3_Main"); on phones the picture behind
// winning cells is the phone's own.
#include "common/Library/Banners.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void FontOfSymbolAndStage(Previous<&WinCycle::CycleWinBanner> previous, WinCycle& self, const Award* award) {
    Game& game = self.game;
    previous(self, award);
    BannerManager& banners = *game.BannerManager;
    banners.BannerFont = Cat("BannerFont", banners.WIN_BANNER_TYPE, "_", game.StageName());
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.CycleWinBanner.Wrap(FontOfSymbolAndStage);
    if (game.OnPhone()) winCycle.BackgroundOverlayAsset = "PhoneBackground";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
