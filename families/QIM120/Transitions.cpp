// The bonus music starts with the intro, while the main stage still shows, rather than at the bonus stage's start.
#include "common/BonusRoot.h"
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void StartTheBonusMusic(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    previous(self, previousState);
    StartBonusUnderscore(self.game);
}

void Load(Game& game) {
    game.TransitionStates.Slot<TransitionState>("TransitionIntro")->OnStateStart.Wrap(StartTheBonusMusic);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
