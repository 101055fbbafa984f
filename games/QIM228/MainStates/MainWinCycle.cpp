// A symbol's win banner comes up only where the stage has its art; an award without such art, and the end of the win
// cycle, let the held banner go and the rotation carry on from an enabled one. The level-up pop-up keeps the banner held.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/WinBanner.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void CycleWinBanner(WinCycle& self, const host::Award* award) {
    Game& game = self.game;
    BannerManager& banners = *game.BannerManager;
    const std::string art = award && award->type >= 0 ? Cat(game.Stage->GetSymbolName(*award->type), "WinBanner") : "";
    if (!art.empty() && game.Stage->SpriteExists(art)) return banners.SetWinBanner(award);
    ReleaseToEnabledBanner(banners);
}

void ReleaseAtTheEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    if (!next || next->Name != "levelUp") ReleaseToEnabledBanner(*self.game.BannerManager);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.CycleWinBanner = CycleWinBanner;
    winCycle.OnStateEnd.Wrap(ReleaseAtTheEnd);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
