// The game plays the framework's transitions, whatever a layer beneath looks up. The main stage's return flag is set as
// either transition out of the free games ends, so that the return state and the win cycle show the bonus symbols' return
// movie.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "common/TransitionLookup.h"

namespace rw {
namespace {

void MarkReturn(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    self.game.MainUtility->returnFromBonus = true;
}

void Load(Game& game) {
    UseCommonTransitionLookup(game);
    for (const std::string_view name : {"Mathscreen", "BonusComplete"}) game.TransitionStates[name]->OnStateEnd.Wrap(MarkReturn);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
