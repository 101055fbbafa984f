// Resting and animating scatters above the other symbols, and the values of unactivated scatters over them.
#include "common/Library/Symbol.h"

#include "common/Library/Settings.h"
#include "features/ACTIVATEDSCATTERTALLEX/ActivatedScatterTallex.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw {
namespace {

// Draws the cell's value only where the symbol now visible there is an unactivated scatter. Before
// the stage's first result, or for a symbol without an entry, ScatterValue gives none and
// DrawScatterNumber draws nothing; an act without wilds raises an Error here. An empty depth puts
// the text on the SymbolAnimation layer.
void DrawValue(Game& game, int reel, int segment, std::optional<int> depth, std::optional<double> offsetX = {},
               std::optional<double> offsetY = {}, std::optional<double> scaleX = {}, std::optional<double> scaleY = {}) {
    const int symbol = VisibleSymbolAt(game, reel, segment);
    if (!game.Symbol->Attr(symbol, "ScatterUnactivated")) return;
    const CellPoint& cell = ActiveSettings(game).Cell(reel, segment);
    game.MainUtility->Ext<ActivatedScatterTallexUtility>().DrawScatterNumber(ScatterValue(game, symbol), cell.x, cell.y, depth, offsetX,
                                                                             offsetY, scaleX, scaleY);
}

std::optional<Point> DrawAboveOthers(Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                                     std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX,
                                     std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    std::optional<ScopedValue> above;
    if (self.Attr(VisibleSymbolAt(game, reel, segment), "Scatter"))
        above.emplace(game.LYT, "LAYERS.SymbolStatic", game.Layer("OversizedSymbolStatic"));
    const std::optional<Point> at = previous(self, reel, segment, sprite, depth, alpha, scaleX, scaleY, x, y);
    // The raised layer is for the symbol alone, so it ends before the value is drawn; the value
    // goes by the caller's depth.
    above.reset();
    DrawValue(game, reel, segment, depth);
    return at;
}

bool AnimateAboveOthers(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
                        std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                        std::optional<double> y) {
    Game& game = self.game;
    std::optional<ScopedValue> above;
    if (self.Attr(VisibleSymbolAt(game, reel, segment), "Scatter"))
        above.emplace(game.LYT, "LAYERS.SymbolAnimation", game.Layer("OversizedSymbolAnimation"));
    const bool playing = previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
    // This must come before DrawValue: with no depth the text looks up the SymbolAnimation layer,
    // the very entry overridden above.
    above.reset();
    // Here x and y serve as offsets from the cell, and the scales move the text's centre without
    // resizing it: a symbol 100 wide at scale 1.5 centres its value 75 plus x from the cell's left
    // edge. Unless both scales are given, both count as 1.
    DrawValue(game, reel, segment, depth, x, y, scaleX, scaleY);
    return playing;
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.Draw.Wrap(DrawAboveOthers);
    symbol.Animate.Wrap(AnimateAboveOthers);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
