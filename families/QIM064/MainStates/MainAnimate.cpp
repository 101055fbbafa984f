// Major symbols alternate between two win movies from one animation to the next, in the main stage; the win cycle shows the
// variant of the latest animation.
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "families/QIM064/QIM064.h"

namespace rw {
namespace {

void Flip(Previous<&State::OnStateStart> previous, State& state, State* last) {
    bool& swap = MajorSwapOf(state.game);
    swap = !swap;
    previous(state, last);
}

std::optional<std::string> GetMovieForPosition(Previous<&Animate::GetMovieForPosition> previous, Animate& self, int reel, int segment) {
    if (const std::optional<std::string> major = MajorMovie(self.game, reel, segment)) return major;
    return previous(self, reel, segment);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(Flip);
    animate.GetMovieForPosition.Wrap(GetMovieForPosition);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
