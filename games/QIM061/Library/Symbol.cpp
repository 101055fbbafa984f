// A cropped super stack is cut from a movie as wide as the reel window whose scale the layout's SUPERSTACK_SCALE enlarges
// (or, negative, shrinks): the cut still spans the stack, so X decides how much of the movie it shows and Y stretches the
// movie down from the reel top. Unlike the pack's, the layer stays put under the animate zoom.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

bool AnimateCroppedSuperStack(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int> layer,
                              std::optional<double> offset, std::optional<double> scaleX, std::optional<double> scaleY,
                              std::optional<double> addX, std::optional<double> addY) {
    Game& game = self.game;
    const int depth = game.LayerOr("StackAnimation", layer.value_or(game.Layer("SymbolAnimation") + 1));
    // Read at every call, so that a layout reload shows at the next frame.
    const Point added = ScenePoint(LayoutScenes(game), "SUPERSTACK_SCALE");
    return DrawCroppedStackMovie(game, stack, movie, depth, offset.value_or(0), scaleX.value_or(1), scaleY.value_or(1), addX.value_or(0),
                                 addY.value_or(0), added);
}

void Load(Game& game) {
    SuperStackDrawingOf(game).AnimateCroppedSuperStack = AnimateCroppedSuperStack;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
