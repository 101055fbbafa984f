// In the free games a cell's credit value shows over its symbol at rest and while it animates, with the drawing's layer,
// zoom and offset.
#include "common/Library/Symbol.h"

#include "common/Library/Settings.h"
#include "families/QIM192/QIM192.h"
#include "features/SCATTERTALLEX/CreditValueReels.h"

namespace rw {
namespace {

// Three wrappers around the symbol's drawing calls let the earlier routine run first and then, on
// the "Bonus" stage, pass the same place arguments to the value drawing. That one looks up the
// cell in the active settings and the amount in the credit record, and writes the formatted text
// one layer above the symbol.
bool InBonus(Game& game) {
    return game.StageName() == "Bonus";
}

// The place's offset is scaled with the symbol, the caller's x and y are not: with a cell at 300,
// an offset of 10, a scale of 0.5 and an x of 4, the text lands at 300 + 5 + 4 = 309. A layer of 7
// puts it on 8; without one it goes just above "SymbolAnimation".
void DrawWYSIValue(Symbol& self, int reel, int segment, std::optional<int> layer, std::optional<double> scaleX,
                   std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    Settings& settings = ActiveSettings(game);
    const CellPoint* const cell = FindCell(settings.reel, reel, segment);
    CreditValueUtility& credits = CreditValues(game);
    const List<Money>* const column = credits.record.values.Find(reel);
    // A cell outside the layout, or a reel or segment without a record entry, shows no value.
    if (!cell || !column || !column->Has(segment)) return;
    const std::string text = credits.formatCredits((*column)[segment]);
    if (text.empty()) return;
    const auto& place = settings.Ext<SuperstackSettings>().WYSIOffset;
    const double sx = scaleX.value_or(1), sy = scaleY.value_or(1);
    game.Stage->DrawString(credits.creditFont, text, cell->x + place.x * sx + x.value_or(0), cell->y + place.y * sy + y.value_or(0),
                           layer.value_or(game.Layer("SymbolAnimation")) + 1, Align::Center, {}, place.scale * sx, place.scale * sy, {});
}

std::optional<Point> DrawWithValue(Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                                   std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX,
                                   std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    const std::optional<Point> drawn = previous(self, reel, segment, sprite, depth, alpha, scaleX, scaleY, x, y);
    if (InBonus(self.game)) self.Ext<WYSISymbol>().DrawWYSIValue(reel, segment, depth, scaleX, scaleY, x, y);
    return drawn;
}

bool AnimateWithValue(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
                      std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                      std::optional<double> y) {
    const bool playing = previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
    if (InBonus(self.game)) self.Ext<WYSISymbol>().DrawWYSIValue(reel, segment, depth, scaleX, scaleY, x, y);
    return playing;
}

// The scales are plain numbers here, so the value's default scale of 1 never comes into play.
bool AnimateStaticWithValue(Previous<&Symbol::AnimateStatic> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                            bool oversize, std::optional<int> depth, double scaleX, double scaleY, std::optional<double> x,
                            std::optional<double> y) {
    previous(self, reel, segment, sprite, oversize, depth, scaleX, scaleY, x, y);
    if (InBonus(self.game)) self.Ext<WYSISymbol>().DrawWYSIValue(reel, segment, depth, scaleX, scaleY, x, y);
    return false;
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.Draw.Wrap(DrawWithValue);
    symbol.Animate.Wrap(AnimateWithValue);
    symbol.AnimateStatic.Wrap(AnimateStaticWithValue);
    // The wrappers reach the drawing through this member, so replacing it changes all three.
    symbol.Ext<WYSISymbol>().DrawWYSIValue = DrawWYSIValue;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
