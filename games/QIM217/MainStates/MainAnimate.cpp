// Each winning symbol's movie plays over and over until the zoom's duration, less a second, has passed since the animate
// state started, then stops at its next end; the state ends once all have stopped. The zoom follows the layout's duration
// alone, whatever the movies' lengths, and arms no time-out.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/AnimateZoom.h"

namespace rw {
namespace {

// The start of the last animate state that carries the wrapper below; the bonus stage's copy reads the main one's.
struct AnimateStart {
    double time = 0;
};

void NoteStart(Previous<&State::OnStateStart> previous, State& self, State* from) {
    if (previous) previous(self, from);
    self.game.Ext<AnimateStart>().time = self.game.Now();
}

// On the surface that draws the symbol movies, so that shared symbol art repeats as well.
bool RepeatUntilTheZoomEnds(Animate& self, std::string_view movie) {
    Game& game = self.game;
    Surface& owner = SymbolSurface(game);
    const bool done = owner.MovieIsDone(movie);
    if (done && game.Now() - game.Ext<AnimateStart>().time > self.ScaleDuration - 1) return false;
    if (done) owner.RewindMovie(movie);
    return true;
}

host::Point ZoomOverTheLayoutsDuration(Animate& self, std::string_view) {
    return LayoutZoomScale(self);
}

void Load(Game& game) {
    game.Ext<AnimateStart>().time = game.Now();
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(NoteStart);
    animate.IsStillAnimating = RepeatUntilTheZoomEnds;
    animate.GetScale = ZoomOverTheLayoutsDuration;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
