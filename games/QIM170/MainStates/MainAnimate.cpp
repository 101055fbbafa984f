// A super stack plays "<symbol>_3x<width>", three rows by its reels; with cropping on it is cut from the movie's middle,
// except the wild's, which plays whole. The bonus copy carries both.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

SuperStackMovie GetSuperStackMovie(Animate&, const SuperStack& stack) {
    return {Cat(stack.symbolName, "_3x", stack.width), std::nullopt};
}

void DrawSuperStack(Animate& self, const SuperStack& stack, std::string_view movie, std::optional<double> offset) {
    const auto [scale, shift] = ZoomOfStack(self, stack, movie);
    SuperStackDrawing& drawing = SuperStackDrawingOf(self.game);
    if (!self.CropAnimation || stack.symbolName == "WD1")
        drawing.AnimateSuperStack(stack, movie, std::nullopt, scale.x, scale.y, shift.x, shift.y, std::nullopt);
    else
        drawing.AnimateCroppedSuperStack(stack, movie, std::nullopt, self.SuperAnimationOffset ? offset.value_or(0) : 0.0, scale.x, scale.y,
                                         shift.x, shift.y);
}

void Load(Game& game) {
    SuperStackAnimate& stacks = SuperStacksOf(*game.MainStates.animate);
    stacks.GetSuperStackMovie = GetSuperStackMovie;
    stacks.DrawSuperStack = DrawSuperStack;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
