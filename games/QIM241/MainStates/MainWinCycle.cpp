// A celebrated win whose highest symbol is the progressive one holds the jackpot banner rather than the big-win banner.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool ProgressiveWin(Game& game) {
    const std::optional<int> symbol = game.MainUtility->highestWin;
    return symbol && *symbol >= 0 && game.Stage->CheckSymbolAttr(*symbol, "Progressive");
}

// The family's start has set the celebration names, the loop sound, the continuous animation and the zoom switch.
void HoldJackpotBanner(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    if (game.RollupPlayer->IsCelebrating()) game.BannerManager->GoTo(ProgressiveWin(game) ? "JPAwardedBanner" : "BigWinBanner", true);
}

void Load(Game& game) {
    game.MainStates.winCycle->OnStateStart.Wrap(HoldJackpotBanner);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
