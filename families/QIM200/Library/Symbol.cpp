// A cell's resting symbol that is an activator on reel 4 is drawn with the activator's art, at the caller's depth and
// opacity.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/StageUtility.h"
#include "families/QIM200/QIM200.h"

namespace rw {
namespace {

std::optional<Point> Draw(Symbol& self, int reel, int segment, std::string_view sprite, std::optional<int> depth,
                          std::optional<double> alpha, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                          std::optional<double> y) {
    Game& game = self.game;
    const int* const shown = FindCell(game.Utility().VisibleSymbols, reel, segment);
    const bool activator = reel == ActivatorReel && shown && self.Attr(*shown, "Activator");
    return self.Ext<QIM200Symbol>().DefaultSymbolDraw(self, reel, segment, activator ? ActivatorArt : sprite, depth, alpha, scaleX, scaleY,
                                                      x, y);
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.Ext<QIM200Symbol>().DefaultSymbolDraw = symbol.Draw.Get();
    symbol.Draw = Draw;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
