// The pick's intro: the tier movie's sound starts with it, and at its end the pick win is booked into the act once, the
// intro's sounds play on, and a pending idle-music timer is dropped.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

void Start(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    PickSurface(self.game).PlaySound("TierTransition", std::nullopt);
}

void End(State& self, State*) {
    Game& game = self.game;
    EnterPick(game);
    if (game.LYT.Number("SOUND.IDLE_TIMER", 0) > 0) game.Event->CancelDelayedEvent("Inactive:Start");
}

void Load(Game& game) {
    State& intro = PickIntroState(game);
    intro.OnStateStart.Wrap(Start);
    intro.OnStateEnd = End;
}

const Module module{"MainStates/PickIntro", Load};

}  // namespace
}  // namespace rw
