// The pre-show shows super symbols fully panned, with or without an animate state before it.
#include "common/MainStates/PreShow.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

void FullyPanned(Previous<&State::OnStateStart> previous, State& state, State* last) {
    previous(state, last);
    PanClock& clock = PanClockOf(state.game);
    clock.panDelta = clock.PanDuration;
}

void Load(Game& game) {
    game.MainStates.preShow->OnStateStart.Wrap(FullyPanned);
}

const Module module{"MainStates/MainPreshow", Load};

}  // namespace
}  // namespace rw
