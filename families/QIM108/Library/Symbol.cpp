// A cell's credit value shows over its symbol at rest and while it animates, following the animation's zoom and offset.
#include "common/Library/Symbol.h"

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "core/Numbers.h"
#include "families/QIM108/QIM108.h"

namespace rw {
namespace {

// The current act's value of the cell, 0 where it has none.
Money ValueOfCell(Game& game, int reel, int segment) {
    const host::Act* const act = game.FindCurrentAct();
    // With no current act, or no stop for this reel, there is no strip position to look up; the 0
    // makes both wrappers draw no value.
    if (!act || !act->stops.Has(reel)) return 0;
    const int stops = game.Stage->GetStopCount(reel);
    if (stops <= 0) return 0;
    // Stops count from 0 and strip positions from 1, and the window wraps past the strip's end:
    // with 20 stops, stop 19 and segment 2 give 20, which wraps to 0 and reads position 1.
    return CellValue(*act, reel, Modulo(act->stops[reel] + segment - 1, stops) + 1);
}

// The drawer in this extension is set by the Main module's Load, so it must have run before a
// value is drawn.
ScatterNumberUtility& ScatterNumber(Game& game) {
    return game.MainUtility->Ext<ScatterNumberUtility>();
}

bool AnimateWithValue(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
                      std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                      std::optional<double> y) {
    // The result is handed back unchanged, since callers such as the bell's smart loop rewind the
    // movie on false.
    const bool playing = previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
    Game& game = self.game;
    const Money value = ValueOfCell(game, reel, segment);
    if (const CellPoint* const cell = FindCell(ActiveSettings(game).reel, reel, segment); cell && value != 0)
        ScatterNumber(game).DrawScatterNumber(value, cell->x, cell->y, game.Layer("SymbolAnimation") + 1, scaleX, scaleY, x, y);
    return playing;
}

std::optional<Point> DrawWithValue(Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                                   std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX,
                                   std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    const std::optional<Point> drawn = previous(self, reel, segment, sprite, depth, alpha, scaleX, scaleY, x, y);
    Game& game = self.game;
    const Money value = ValueOfCell(game, reel, segment);
    // DrawScatterNumber adds 1 to the layer it gets, so the -1 lands the value on SymbolStatic
    // itself, while the animated value ends 2 above SymbolAnimation.
    if (const CellPoint* const cell = FindCell(ActiveSettings(game).reel, reel, segment); cell && value != 0)
        ScatterNumber(game).DrawScatterNumber(value, cell->x, cell->y, game.Layer("SymbolStatic") - 1, {}, {}, {}, {});
    return drawn;
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.Animate.Wrap(AnimateWithValue);
    symbol.Draw.Wrap(DrawWithValue);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
