// A super stack plays "<symbol>_<width>", cut or whole by the layout's crop switch.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

SuperStackMovie GetSuperStackMovie(Animate&, const SuperStack& stack) {
    return {Cat(stack.symbolName, "_", stack.width), std::nullopt};
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.CropAnimation = game.LYT.IsSet("PRESENTATION.ANIMATE.CROP_ANIMATION");
    SuperStacksOf(animate).GetSuperStackMovie = GetSuperStackMovie;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
