// Resting symbols and symbol movies stack oversized symbols as the reels do, and no cash value shows while the stage hides
// them.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM243/QIM243.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw::QIM243 {
namespace {

// A symbol drawn at a given layer, such as the bell's dim plus one, stays above it by the reel's rows.
std::optional<Point> DrawInFront(Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                                 std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX,
                                 std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    if (VisibleOversized(game, reel, segment)) {
        const int base = depth ? *depth + game.Stage->GetSegmentCount(reel) : game.Layer("OversizedStatic");
        depth = base - OversizedAbove(game, reel, segment);
    }
    return previous(self, reel, segment, sprite, depth, alpha, scaleX, scaleY, x, y);
}

bool AnimateInFront(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
                    std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                    std::optional<double> y) {
    Game& game = self.game;
    if (VisibleOversized(game, reel, segment)) depth = depth.value_or(game.Layer("OversizedStatic")) + OversizedBelow(game, reel, segment);
    return previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
}

void HideWhileAsked(Previous<&ScatterTallexSymbol::DrawScatterNumber> previous, Symbol& self, std::string_view value, int reel, double x,
                    double y, std::optional<int> layer, std::optional<double> scaleX, std::optional<double> scaleY,
                    std::optional<double> offsetX, std::optional<double> offsetY) {
    if (WaysInPlay(self.game).hideScatterPays) return;
    previous(self, value, reel, x, y, layer, scaleX, scaleY, offsetX, offsetY);
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.Draw.Wrap(DrawInFront);
    symbol.Animate.Wrap(AnimateInFront);
    symbol.Ext<ScatterTallexSymbol>().DrawScatterNumber.Wrap(HideWhileAsked);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw::QIM243
