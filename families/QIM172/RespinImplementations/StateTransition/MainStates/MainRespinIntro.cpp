// While the respin intro plays, the trigger reels show no resting symbols.
#include "common/Game.h"
#include "families/QIM172/QIM172.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

constexpr int TriggerReels = 2;

// Draw skips every reel up to hideStatics, so 2 blanks reels 1 and 2 while reel 3 onwards still
// draws.
void HideTriggerReels(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    RandomWildControls(self.game).hideStatics = TriggerReels;
}

// Reels count from 1, so 0 hides none. Both stages read this one value, and without the reset
// reels 1 and 2 would stay blank after the intro.
void ShowTriggerReels(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    RandomWildControls(self.game).hideStatics = 0;
}

void Load(Game& game) {
    State& intro = *game.MainStates.Slot<RespinIntro>("RespinIntro");
    intro.OnStateStart.Wrap(HideTriggerReels);
    intro.OnStateEnd.Wrap(ShowTriggerReels);
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainRespinIntro", Load};

}  // namespace
}  // namespace rw
