// The win cycle draws a mixed-pay award's cells with the "Mix" variants of their movies. Its award drawing is the family's
// own: paylines follow the state's switch and the overlays under winning cells the layout's, also on real-money builds;
// every involved cell is drawn, and in the low-quality mode a cell without a movie is left to its resting symbol.
#include <cmath>
#include <map>

#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM202/QIM202.h"

namespace rw {
namespace {

std::optional<std::string> MixVariant(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    std::optional<std::string> movie = previous(self, reel, segment);
    if (movie && self.Ext<MixedCell>().mixedSymbol) *movie += "Mix";
    return movie;
}

void DrawAward(WinCycle& self, const host::Award& award) {
    Game& game = self.game;
    if (self.ShouldDimNonWinningSymbols()) self.DimNonWinningSymbols();
    if (self.ShowPaylines) self.DrawPaylines(award);
    const WildsPresent wilds = self.AreWildsPresent(award);
    const double now = game.Now();
    AwardInDrawing& drawing = self.Ext<AwardInDrawing>();
    drawing = {.award = &award, .flashing = now - std::floor(now) < self.FlashLength};

    const bool overlays = game.LYT.IsSet("WINCYCLE.SHOW_PAYLINES");
    MixedCell& mixed = self.Ext<MixedCell>();
    // The cells noted for this award, with the symbol shown at each; grouped paylines repeat a cell, which ends the walk.
    std::map<std::pair<int, int>, int> noted;
    for (const host::Cell& cell : award.involved) {
        const int reel = cell.reel + 1, segment = cell.segment + 1;
        const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
        if (!symbol) continue;
        if (!noted.emplace(std::pair{reel, segment}, *symbol).second) break;
        if (overlays) self.DrawBackgroundOverlay(reel, segment);
        mixed.mixedSymbol = award.type == MIXED_PAY && *symbol > 0;
        self.DrawTexture(reel, segment);
        mixed.mixedSymbol = false;
    }

    if (self.ShouldDoContinuousAnimation()) {
        self.DoContinuousAnimation(&award);
    } else if ((game.CurrentAct().nextStageKey == "Bonus" || game.MainUtility->returnFromBonus) && self.ContinuousBonusAnimation &&
               !game.Symbol->Attr(award.type, "Bonus")) {
        self.DoContinuousBonusAnimation();
    }

    if (game.LYT.IsSet("WINCYCLE.SHOW_WINBOX")) {
        const host::Tint color = self.GetAwardColor(award);
        for (const auto& [cell, symbol] : noted) self.DrawWinIndicator(symbol, cell.first, cell.second, color, wilds.split, wilds.triple);
    }
    drawing = {};

    Surface& owner = SymbolSurface(game);
    for (const std::string& movie : std::exchange(self.MoviesToRewind, {})) owner.RewindMovie(movie);
}

// In the low-quality mode without the zoom, a cell without a movie is not drawn at all.
void DrawTexture(Previous<&WinCycle::DrawTexture> previous, WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    const bool drawsMovie = self.GetMovieForPosition(reel, segment) && !game.LYT.IsSet("WINCYCLE.DRAW_STATIC_OVERRIDE");
    if (drawsMovie || !game.LITE || game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM")) previous(self, reel, segment);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.DrawAward = DrawAward;
    winCycle.GetMovieForPosition.Wrap(MixVariant);
    winCycle.DrawTexture.Wrap(DrawTexture);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
