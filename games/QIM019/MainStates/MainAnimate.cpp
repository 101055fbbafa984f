// Every symbol's static stays drawn beneath the win animations, even where the layout hides the animated ones; the bonus
// copy of the state does the same.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"

namespace rw {
namespace {

void ShowAllStatics(Previous<&State::OnStateStart> previous, State& self, State* before) {
    if (previous) previous(self, before);
    self.game.VisibleSymbolAttr->ShowAll();
}

void Load(Game& game) {
    game.MainStates.animate->OnStateStart.Wrap(ShowAllStatics);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
