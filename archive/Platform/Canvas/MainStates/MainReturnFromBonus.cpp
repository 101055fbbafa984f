// While the main stage shows the return from the bonus and no transition plays, the idle state's exit, as the layers made
// it, takes the player's input and names the state that follows; a tumbling game goes on in its win cycle untouched.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    Game& game = self.game;
    if (game.TransitionPlaying || game.Utility().tumbling) return previous(self, name);
    return previous(self, NameFromIdleExit(game, name));
}

void Load(Game& game) {
    if (const Ref<State> state = game.MainStates.Find("returnFromBonus")) state->DeriveNextState.Wrap(DeriveNextState);
}

const Module module{"Platform/Canvas/MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
