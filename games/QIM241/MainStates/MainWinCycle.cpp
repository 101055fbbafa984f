// The win cycle's start, after the family's: the celebration names, the jackpot loop, the banner of a celebrated win (the
// jackpot banner when its highest symbol is the progressive one), every marked movie playing throughout and no zoom. The
// family's start does all but the jackpot banner already; the game sets them again over whatever ran in between, so the
// loop sound of a progressive win is started once more.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"

namespace rw {
namespace {

bool ProgressiveWin(Game& game) {
    const std::optional<int> symbol = game.MainUtility->highestWin;
    return symbol && *symbol >= 0 && game.Stage->CheckSymbolAttr(*symbol, "Progressive");
}

void StartJackpotCycle(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    WinCycle& winCycle = self.As<WinCycle>();
    QIM208::RowWinCycle& rows = winCycle.Ext<QIM208::RowWinCycle>();
    winCycle.CelebrationMovie = "Celebration";
    rows.CelebrationSound = "Celebration";
    rows.CelebrationFont = "CelebrationFont";
    if (game.Utility().highestWin == QIM208::RowsOf(game).progressiveSymbol) game.Stage->PlaySound("JP1Loop");
    if (game.RollupPlayer->IsCelebrating()) game.BannerManager->GoTo(ProgressiveWin(game) ? "JPAwardedBanner" : "BigWinBanner", true);
    game.MainStates.winCycle->ContinuousAnimation = true;
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", false);
}

void Load(Game& game) {
    game.MainStates.winCycle->OnStateStart.Wrap(StartJackpotCycle);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
