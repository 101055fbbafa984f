// The win animation hides the resting symbol under every animated win that has a movie, whatever the layout says.
#include "common/Game.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"

namespace rw {
namespace {

void HideUnderMovies(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    previous(self, previousState);
    self.game.VisibleSymbolAttr->HideAllAnimatedWinningSymbols();
}

void Load(Game& game) {
    game.MainStates.animate->OnStateStart.Wrap(HideUnderMovies);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
