// The animation starts with the win movies of its cells on their first frame.
#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"

namespace rw {
namespace {

void RewindWinMovies(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Animate& animate = self.As<Animate>();
    Surface& owner = SymbolSurface(self.game);
    for (const std::string& movie : std::exchange(animate.MoviesToRewind, {})) owner.RewindMovie(movie);
}

void Load(Game& game) {
    game.MainStates.animate->OnStateStart.Wrap(RewindWinMovies);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
