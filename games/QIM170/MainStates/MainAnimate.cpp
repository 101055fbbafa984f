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

// The wild's stack plays whole while the others are cut.
bool StackIsCropped(Animate&, const SuperStack& stack) {
    return stack.symbolName != "WD1";
}

void Load(Game& game) {
    SuperStackAnimate& stacks = SuperStacksOf(*game.MainStates.animate);
    stacks.GetSuperStackMovie = GetSuperStackMovie;
    stacks.StackIsCropped = StackIsCropped;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
