// A static drawn in place of a missing movie takes the symbol's own static scale and offset; in the bonus a major symbol is
// mirrored where the layout says so.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool AnimateStatic(Symbol& self, int reel, int segment, std::string_view sprite, bool, std::optional<int> depth, double scaleX,
                   double scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    Surface& surface = SymbolSurface(game);
    if (!surface.SpriteExists(sprite)) return false;
    AssetProperties properties = self.GetStaticProperties(sprite);
    if (game.InBonus() && game.LYT.IsSet("PRESENTATION.FLIP_SYMBOLS_IN_BONUS") &&
        self.Attr(game.Utility().VisibleSymbols.ValueOr(reel).ValueOr(segment, -1), "Major"))
        properties.scaleX = -properties.scaleX;
    const CellPoint& cell = ActiveSettings(game).Cell(reel, segment);
    surface.DrawSprite(sprite, cell.x + properties.x + x.value_or(0), cell.y + properties.y + y.value_or(0),
                       depth.value_or(game.Layer("SymbolStatic")), {}, nullptr, properties.scaleX * scaleX, properties.scaleY * scaleY);
    return false;
}

void Load(Game& game) {
    game.Symbol->AnimateStatic = AnimateStatic;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
