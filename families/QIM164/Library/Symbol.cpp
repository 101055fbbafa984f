// A resting value symbol and its movie carry the reel's amount, which follows a zoomed movie; none while the explosion runs.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "families/QIM164/QIM164.h"

namespace rw {
namespace {

// Wraps the symbol library's Draw and Animate so that a cell's amount is drawn right after its
// symbol or movie, while the wrapped call's result is handed back unchanged. Both ask this test
// first, which needs the family's drawing flag on, a value symbol in the cell and a settings entry
// for it. DrawAmount then draws nothing for a reel whose value is not above zero.
bool ShowsAmount(Game& game, int reel, int segment) {
    if (!game.Ext<ValueSymbolArt>().DrawWysiwygNumbers) return false;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    // The order matters: the pointer is tested before it is read, and the reel before its segment
    // is looked up.
    return symbol && IsValueSymbol(game, *symbol) && game.Settings2->reel.Has(reel) && game.Settings2->reel[reel].Has(segment);
}

std::optional<Point> DrawWithAmount(Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                                    std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX,
                                    std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    const std::optional<Point> drawn = previous(self, reel, segment, sprite, depth, alpha, scaleX, scaleY, x, y);
    Game& game = self.game;
    if (!ShowsAmount(game, reel, segment)) return drawn;
    const CellPoint& cell = game.Settings2->Cell(reel, segment);
    const Point& offset = game.Settings2->Ext<ValueSettings>().WysiwygOffset;
    // The amount takes the cell's point plus the offset; the scale and position passed to Draw do
    // not move it.
    DrawAmount(game, reel, cell.x + offset.x, cell.y + offset.y);
    return drawn;
}

bool AnimateWithAmount(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
                       std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                       std::optional<double> y) {
    const bool playing = previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
    Game& game = self.game;
    if (!ShowsAmount(game, reel, segment)) return playing;
    // Without a scale the movie is drawn as it is.
    const double sx = scaleX.value_or(1), sy = scaleX ? scaleY.value_or(1) : 1;
    // The shift counts only along with scaleX; without it scaleY, x and y are ignored for the
    // amount.
    const double dx = scaleX ? x.value_or(0) : 0, dy = scaleX ? y.value_or(0) : 0;
    const CellPoint& cell = game.Settings2->Cell(reel, segment);
    const Point& offset = game.Settings2->Ext<ValueSettings>().WysiwygOffset;
    // Offset and shift grow with the movie while the cell's point stays: cell 100, offset 10,
    // shift 5 and scale 2 give 100 + 15 * 2 = 130.
    DrawAmount(game, reel, cell.x + (offset.x + dx) * sx, cell.y + (offset.y + dy) * sy, sx, sy);
    return playing;
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.Draw.Wrap(DrawWithAmount);
    symbol.Animate.Wrap(AnimateWithAmount);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
