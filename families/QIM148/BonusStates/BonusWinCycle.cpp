// The free games' win cycle draws neither movie nor background piece on a cell that a wild's reel covers.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM148/QIM148.h"

namespace rw {
namespace {

void SkipCoveredMovie(Previous<&WinCycle::DrawSymbolMovieAtPosition> previous, WinCycle& self, int reel, int segment, std::string_view name,
                      std::optional<int> layer) {
    if (CoveredByWild(self.game, reel, segment)) return;
    previous(self, reel, segment, name, layer);
}

void DrawBackgroundOverlay(WinCycle& self, int reel, int segment) {
    if (CoveredByWild(self.game, reel, segment)) return;
    self.Ext<CommonBackgroundOverlay>().common_DrawBackgroundOverlay(self, reel, segment);
}

void Load(Game& game) {
    if (!game.BonusStates.winCycle) return;
    WinCycle& winCycle = *game.BonusStates.winCycle;
    winCycle.DrawSymbolMovieAtPosition.Wrap(SkipCoveredMovie);
    winCycle.Ext<CommonBackgroundOverlay>().common_DrawBackgroundOverlay = game.MainStates.winCycle->DrawBackgroundOverlay.Get();
    winCycle.DrawBackgroundOverlay = DrawBackgroundOverlay;
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
