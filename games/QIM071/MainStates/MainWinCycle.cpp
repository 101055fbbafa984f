// The win cycle of an act that leads into the bonus loops the bonus-trigger sound until the transition takes over; the bonus
// copy of the win cycle does so for a retrigger.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"

namespace rw::QIM071 {
namespace {

void LoopTriggerSound(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    if (game.CurrentAct().nextStageKey == "Bonus") game.Stage->PlaySound("B1Loop", "loop");
}

void Load(Game& game) {
    game.MainStates.winCycle->OnStateStart.Wrap(LoopTriggerSound);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM071
