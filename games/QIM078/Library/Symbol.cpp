// A cropped super stack is the middle of a movie as wide as the reel window, cut to the stack's reels, with the symbol's
// border sprite for the width over it. The crop offset is not this game's.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "games/QIM078/QIM078.h"

namespace rw::QIM078 {
namespace {

bool AnimateCroppedSuperStack(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int> layer,
                              std::optional<double>, std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> addX,
                              std::optional<double> addY) {
    Game& game = self.game;
    const int depth = game.LayerOr("StackAnimation", layer.value_or(game.Layer("SymbolAnimation") + 1));
    const double sx = scaleX.value_or(1), sy = scaleY.value_or(1), x = addX.value_or(0), y = addY.value_or(0);
    const bool playing = DrawCroppedStackMovie(game, stack, movie, depth, 0, sx, sy, x, y);
    Settings& settings = *game.Settings2;
    const std::string border = BorderScalingEntry(stack.width);
    const double across = settings.Keys.Number(Cat(border, ".height"), 0), down = settings.Keys.Number(Cat(border, ".width"), 0);
    game.Stage->DrawSprite(Cat(stack.symbolName, "Border", stack.width), settings.Cell(stack.startReel, 1).x + x,
                           settings.reelStripStart.y + y, depth, {}, nullptr, across * sx, down * sy);
    return playing;
}

void Load(Game& game) {
    SuperStackDrawingOf(game).AnimateCroppedSuperStack = AnimateCroppedSuperStack;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw::QIM078
