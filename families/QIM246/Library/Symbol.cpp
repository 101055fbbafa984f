// In the base spin the multiplier wild "WD2" shows the multiplier it carries.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM246/QIM246.h"

namespace rw::QIM246 {
namespace {

// After the symbol itself is drawn, "WD2" in act 1 gets its number through the
// DrawMultiplierOverlay hook, and the caller still receives the point of the first drawing. The
// hook is shared: here it is called without a depth, while the bell and the win cycle pass one
// above the animation layer. It reads RespinState, so what it shows follows the burst and the
// bell.
std::optional<Point> Draw(Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                          std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX, std::optional<double> scaleY,
                          std::optional<double> x, std::optional<double> y) {
    const std::optional<Point> drawn = previous(self, reel, segment, sprite, depth, alpha, scaleX, scaleY, x, y);
    if (sprite == "WD2" && self.game.Utility().CurrentAct == 1)
        self.Ext<MultiplierSymbol>().DrawMultiplierOverlay(reel, segment, std::nullopt);
    return drawn;
}

void DrawMultiplierOverlay(Symbol& self, int reel, int segment, std::optional<int> depth) {
    Game& game = self.game;
    const RespinState& respin = RespinOf(game);
    // Zero is the jackpot state that the bell sets for a wild award; at the centre cell the number
    // would land on the same point as the sign.
    if (respin.multiplier == 0) return;
    const Settings& settings = ActiveSettings(game);
    const Point at = MultiplierPoint(game, reel, segment);
    game.Slot->DrawSprite(Cat("Multiplier", respin.multOverlay), at.x, at.y, depth.value_or(game.Layer("SymbolStatic")), {}, nullptr,
                          settings.horizontalSymbolScale, settings.verticalSymbolScale, {});
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.Draw.Wrap(Draw);
    symbol.Ext<MultiplierSymbol>().DrawMultiplierOverlay = DrawMultiplierOverlay;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw::QIM246
