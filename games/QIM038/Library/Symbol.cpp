// The bonus symbol's explode, loop and intro movies play at the settings' animation offset from the cell's corner, at the
// layout's movie scale, with no per-movie or per-symbol placement: in the bonus stage all four of them, in the main stage the
// explode alone. Every other movie is the earlier Animate's, whose "B1" offset puts it on the corner itself.
#include <algorithm>
#include <array>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "games/QIM017/TumblingGame.h"

namespace rw {
namespace {

constexpr std::array<std::string_view, 4> BonusMovies{"B1Explode", "B1Loop", "BO1Intro", "B1"};
constexpr std::string_view MainMovie = "B1Explode";

bool DrawnByTheGame(Game& game, std::string_view movie) {
    if (game.InBonus()) return std::ranges::find(BonusMovies, movie) != BonusMovies.end();
    return movie == MainMovie;
}

bool AnimateBonusSymbol(Previous<&Symbol::Animate> previous, Symbol& self, int reel, int segment, std::string_view movie, bool oversize,
                        std::optional<int> depth, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x,
                        std::optional<double> y) {
    Game& game = self.game;
    const double sx = scaleX.value_or(1), sy = scaleY.value_or(1), dx = x.value_or(0), dy = y.value_or(0);
    if (!DrawnByTheGame(game, movie)) {
        CellMovies& cells = self.Ext<CellMovies>();
        cells.isAnimating = previous(self, reel, segment, movie, oversize, depth, sx, sy, dx, dy);
        return cells.isAnimating;
    }
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(reel, segment);
    const host::Placement at{.x = cell.x + settings.symbolAnimationOffset.x * sx + dx,
                             .y = cell.y + settings.symbolAnimationOffset.y * sy + dy,
                             .scaleX = settings.symbolAnimationScale.x * sx,
                             .scaleY = settings.symbolAnimationScale.y * sy};
    // The stage's own movies, even where the symbols draw from the shared assets.
    return PlayCellMovie(self, *game.Stage, movie, at, game.Layer("SymbolAnimation"));
}

void Load(Game& game) {
    game.Symbol->Animate.Wrap(AnimateBonusSymbol);
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
