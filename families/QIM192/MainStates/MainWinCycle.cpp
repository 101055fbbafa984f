// The free games' dim over the disabled reels is off while a free game's win cycles; the bonus win cycle is a copy of this
// one, and the animate state clears the dim as it starts.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM192/QIM192.h"

namespace rw {
namespace {

void HideDimInBonus(Previous<&State::OnStateStart> previous, State& self, State* last) {
    if (previous) previous(self, last);
    if (self.game.InBonus()) DimOf(self.game).showDim = false;
}

void ShowDimInBonus(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    if (previous) previous(self, next);
    if (self.game.InBonus()) DimOf(self.game).showDim = true;
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateStart.Wrap(HideDimInBonus);
    winCycle.OnStateEnd.Wrap(ShowDimInBonus);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
