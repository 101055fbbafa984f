// The win animation lasts the layout's zoom duration exactly, unless it is slammed: a zoomed movie that sets its own length
// ends it by that length. Until then the dim and the win movies draw on every frame. A layout without the duration leaves
// the state to end with its movies, as before, rather than never.
#include "common/Game.h"
#include "common/MainStates/Animate.h"

namespace rw {
namespace {

constexpr TreePath Duration = "PRESENTATION.ANIMATE.ZOOM.DURATION";

void TakeLayoutLength(Previous<&Animate::OnStateStart> previous, Animate& self, State* before) {
    previous(self, before);
    if (const std::optional<double> length = self.game.LYT.FindNumber(Duration)) self.ScaleDuration = *length;
}

// The frame's finish test, which replaces the forced quit's and the movies' own.
std::string FinishState(Previous<&Animate::FinishState> previous, Animate& self, std::string_view next) {
    Game& game = self.game;
    if (game.LYT.Has(Duration)) self.Finished = game.Now() - self.animatestarttimer.value_or(game.Now()) >= self.ScaleDuration;
    return previous(self, next);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(TakeLayoutLength);
    animate.FinishState.Wrap(FinishState);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
