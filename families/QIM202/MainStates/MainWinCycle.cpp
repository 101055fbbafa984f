// The win cycle draws a mixed-pay award's cells with the "Mix" variants of their movies. Paylines and the overlays under
// winning cells follow the layout's switch alone, every involved cell is drawn, and in the low-quality mode a cell without
// a movie is left to its resting symbol.
#include "common/Game.h"
#include "common/MainStates/PaylineRule.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM202/QIM202.h"

namespace rw {
namespace {

bool PaylinesByLayout(WinCycle& self) {
    return self.game.LYT.IsSet("WINCYCLE.SHOW_PAYLINES");
}

bool EveryCell(WinCycle&, int) {
    return true;
}

std::optional<std::string> MixVariant(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    std::optional<std::string> movie = previous(self, reel, segment);
    if (movie && self.Ext<MixedCell>().mixedSymbol) *movie += "Mix";
    return movie;
}

// The cell of a mixed-pay award whose symbol is not the first takes the variant.
void DrawTexture(Previous<&WinCycle::DrawTexture> previous, WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const host::Award* const award = self.Ext<AwardInDrawing>().award;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    MixedCell& cell = self.Ext<MixedCell>();
    cell.mixedSymbol = award && award->type == MIXED_PAY && symbol && *symbol > 0;
    const bool drawsMovie = self.GetMovieForPosition(reel, segment) && !game.LYT.IsSet("WINCYCLE.DRAW_STATIC_OVERRIDE");
    if (drawsMovie || !game.LITE || game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM")) previous(self, reel, segment);
    cell.mixedSymbol = false;
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.Ext<PaylineRule>().ShouldDrawPaylines = PaylinesByLayout;
    winCycle.ShouldDrawAward = EveryCell;
    winCycle.GetMovieForPosition.Wrap(MixVariant);
    winCycle.DrawTexture.Wrap(DrawTexture);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
