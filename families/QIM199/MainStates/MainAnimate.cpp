// The animate state shows scatter movies on the "BO" symbols of scatter wins, a border over every super stack, and the
// crop offset of super-stack movies by stage.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/StageUtility.h"
#include "families/QIM199/QIM199.h"
#include "features/STACKS/Stacks.h"

namespace rw::QIM199 {

std::optional<std::string> ScatterMovieAt(Game& game, int reel, int segment);

namespace {

std::optional<std::string> GetMovieForPosition(Previous<&Animate::GetMovieForPosition> previous, Animate& self, int reel, int segment) {
    // A scatter movie takes precedence; the wrapped hook is asked only when the cell has none.
    if (std::optional<std::string> movie = ScatterMovieAt(self.game, reel, segment)) return movie;
    return previous(self, reel, segment);
}

// The border is anchored at the top cell of the stack's first reel, and its sprite is chosen by
// the stack's width: a stack 2 wide draws "2ReelBorder".
void DrawSuperStackOverlay(Animate& animate, const SuperStack& stack, std::string_view movie) {
    Game& game = animate.game;
    Point scale{1, 1}, offset{0, 0};
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM")) {
        // The border takes the zoom of the stack's movie so that the two keep the same size. The
        // shift is worked out from that scale, so the scale has to come first.
        const host::Point zoom = animate.GetScale(movie);
        scale = {zoom.x, zoom.y};
        const host::Point shift = animate.GetOffset(stack.startReel, 1, scale.x, scale.y);
        offset = {shift.x, shift.y};
    }
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(stack.startReel, 1);
    // Both factors apply: a symbol scale of 0.5 under a zoom of 1.2 draws the border at 0.6.
    game.Stage->DrawSprite(Cat(stack.width, "ReelBorder"), cell.x + offset.x, cell.y + offset.y, game.Layer("SuperStackOverlay"), {},
                           nullptr, settings.horizontalSymbolScale * scale.x, settings.verticalSymbolScale * scale.y, {});
}

std::optional<double> GetSuperStackMovieCropOffset(Animate& self, const SuperStack& stack) {
    Game& game = self.game;
    // A symbol named "HP1" in a stack 3 wide looks up "FGHP1_3" in the bonus and "HP1_3" on other
    // stages, so each stage can have its own offset.
    const std::string key = Cat(game.StageName() == "Bonus" ? "FG" : "", stack.symbolName, "_", stack.width);
    return game.LYT.FindNumber(Cat("PRESENTATION.ANIMATE.SUPERSTACK_MOVIE_OFFSET.", key));
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.GetMovieForPosition.Wrap(GetMovieForPosition);
    SuperStackAnimate& stacks = SuperStacksOf(animate);
    stacks.DrawSuperStackOverlay = DrawSuperStackOverlay;
    stacks.GetSuperStackMovieCropOffset = GetSuperStackMovieCropOffset;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw::QIM199
