// A super stack of an ordinary symbol is cut from "<symbol>SuperStack" where cropping is on; a wild stack, and every stack
// without cropping, plays "<symbol>_<width>Reels" whole. No other name or width stands in. The bonus copy carries the rule.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "games/QIM078/QIM078.h"

namespace rw::QIM078 {
namespace {

bool StackIsWild(Animate& self, const SuperStack& stack) {
    return CellCarries(self.game, stack.startReel, 1, "Wild");
}

bool Cropped(Animate& self, const SuperStack& stack) {
    return self.CropAnimation && !self.Ext<WildStacks>().StackIsWild(stack);
}

SuperStackMovie GetSuperStackMovie(Animate& self, const SuperStack& stack) {
    if (Cropped(self, stack)) return {Cat(stack.symbolName, "SuperStack"), std::nullopt};
    return {Cat(stack.symbolName, "_", stack.width, "Reels"), std::nullopt};
}

void DrawSuperStack(Animate& self, const SuperStack& stack, std::string_view movie, std::optional<double>) {
    const auto [scale, shift] = ZoomOfStack(self, stack, movie);
    SuperStackDrawing& drawing = SuperStackDrawingOf(self.game);
    if (Cropped(self, stack))
        drawing.AnimateCroppedSuperStack(stack, movie, std::nullopt, 0.0, scale.x, scale.y, shift.x, shift.y);
    else
        drawing.AnimateSuperStack(stack, movie, std::nullopt, scale.x, scale.y, shift.x, shift.y, std::nullopt);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    SuperStackAnimate& stacks = SuperStacksOf(animate);
    stacks.GetSuperStackMovie = GetSuperStackMovie;
    stacks.DrawSuperStack = DrawSuperStack;
    animate.Ext<WildStacks>().StackIsWild = StackIsWild;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw::QIM078
