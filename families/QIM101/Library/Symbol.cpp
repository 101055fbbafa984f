// An expanded reel rests as one tall wild drawn at its top cell, and the wild movies take the layout's offset and scale.
#include "common/Library/Symbol.h"

#include "common/StageUtility.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

// Wraps the symbol's still drawing and its movie drawing, adjusting arguments and leaving the
// actual drawing to the previous bodies. Stills depend on the reel marks rebuilt after each spin;
// movies are chosen by name alone, whatever the marks say.
std::optional<Point> TallWild(Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                              std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX,
                              std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    // Both conditions are needed: a marked reel keeps its separate cells until expandComplete is
    // set.
    if (!ReelExpands(game, reel) || !ExpandingReelsOf(game).expandComplete)
        return previous(self, reel, segment, sprite, depth, alpha, scaleX, scaleY, x, y);
    // The top cell's sprite covers the reel, so lower cells draw nothing and return no point.
    if (segment != 1) return std::nullopt;
    return previous(self, reel, 1, "WWExpanded", depth, alpha, scaleX, scaleY, x, y);
}

bool PlaceWildMovie(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
                    std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                    std::optional<double> y) {
    if (movie != "WW" && movie != "WWLoop") return previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
    const QIM101Settings::WildAnim& wild = QIM101SettingsOf(self.game).wildAnim;
    // Scales multiply and offsets add, with absent arguments counting as 1 and 0: x 10 with a
    // layout x of 5 gives 15.
    return previous(self, reel, segment, movie, oversize, depth, scaleX.value_or(1) * wild.scaleX, scaleY.value_or(1) * wild.scaleY,
                    x.value_or(0) + wild.x, y.value_or(0) + wild.y);
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.Draw.Wrap(TallWild);
    symbol.Animate.Wrap(PlaceWildMovie);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
