// Super stacks are cut from movies as wide as the reel window, around the movie's middle; the bonus symbol's own stacks take
// the stack scale of the settings instead of the reel window's.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

Point StackScale(Game& game, std::string_view movie, double width, double height) {
    if (movie.substr(0, 2) == game.Stage->GetSymbolName(0)) {
        const Tree& keys = game.Settings2->Keys;
        return {keys.Number("StackAnimationScale.x", 1), keys.Number("StackAnimationScale.y", 1)};
    }
    const Area& window = game.Platform->Settings->reelArea;
    return {window.width / width, window.height / height};
}

// The offset argument is not used.
bool AnimateCroppedSuperStack(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int> layer,
                              std::optional<double>, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> addX,
                              std::optional<double> addY) {
    Game& game = self.game;
    const Settings& settings = *game.Settings2;
    GameStage& owner = *game.Stage;
    const double width = owner.GetMovieWidth(movie), height = owner.GetMovieHeight(movie);
    if (width <= 0 || height <= 0) return false;
    const Point scale = StackScale(game, movie, width, height);
    // No reel window yet: nothing to cut.
    if (scale.x <= 0 || scale.y <= 0) return false;
    const CellPoint& first = settings.Cell(stack.startReel, 1);
    const CellPoint& last = settings.Cell(stack.startReel + stack.width - 1, 1);
    const double length = (last.x + settings.symbolWidth - first.x) / scale.x;
    const Rect source{.left = width / 2 - length / 2, .top = 0, .right = width / 2 + length / 2, .bottom = height};
    const int depth = game.LayerOr("StackAnimation", layer.value_or(game.Layer("SymbolAnimation") + 1));
    return owner.DrawMovie(movie, first.x + addX.value_or(0), settings.reelStripStart.y + addY.value_or(0), depth,
                           scale.x * scaleX.value_or(1), scale.y * scaleY.value_or(1), {}, &source);
}

void Load(Game& game) {
    SuperStackDrawingOf(game).AnimateCroppedSuperStack = AnimateCroppedSuperStack;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
