// The choice buttons rest while a spin plays: from its start until it ends in idle, or until the roll-up of its win ends.
// The bonus spin is a copy of this one.
#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "families/QIM085/QIM085.h"

namespace rw {
namespace {

void HoldTheChoice(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    EnableChoice(game, false);
    ButtonsOf(game).prevcharmedChoice = MainChoice(game);
}

void FreeTheChoiceWithoutAWin(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    if (IsNamed(next, "idle")) EnableChoice(self.game, true);
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.OnStateStart.Wrap(HoldTheChoice);
    spin.OnStateEnd.Wrap(FreeTheChoiceWithoutAWin);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
