// Wilds idle on the reels: a resting wild loops its idle movie in place of its sprite, and every movie on a wild cell is drawn
// on the wild layer.
#include "common/Library/Symbol.h"

#include "common/Library/Settings.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::optional<Point> IdleWild(Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                              std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX,
                              std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    if (!CellCarries(game, reel, segment, "Wild")) return previous(self, reel, segment, sprite, depth, alpha, scaleX, scaleY, x, y);
    Surface& surface = SymbolSurface(game);
    if (surface.MovieIsDone("WD1Idle")) surface.RewindMovie("WD1Idle");
    self.Animate(reel, segment, "WD1Idle", false, game.Layer("WildIdle"), std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    const CellPoint& cell = ActiveSettings(game).Cell(reel, segment);
    return Point{cell.x, cell.y};
}

bool OnWildLayer(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
                 std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                 std::optional<double> y) {
    Game& game = self.game;
    if (CellCarries(game, reel, segment, "Wild")) depth = game.Layer("WildWin");
    return previous(self, reel, segment, movie, oversize, depth, scaleX, scaleY, x, y);
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.Draw.Wrap(IdleWild);
    symbol.Animate.Wrap(OnWildLayer);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
