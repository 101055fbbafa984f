// Each award of the main win cycle holds its symbol's win banner, with the count of the symbol's cells, while it shows.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void ShowWinBanner(WinCycle& self, const Award* award) {
    self.game.BannerManager->SetWinBanner(award);
}

void Load(Game& game) {
    game.MainStates.winCycle->CycleWinBanner = ShowWinBanner;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
