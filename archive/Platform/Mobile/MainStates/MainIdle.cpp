// The older phone's idle: autoplay goes on while a transition plays, while the player's input waits for its end; between
// two autoplay spins the player's other ways out stay open, bar the spin press. In a tournament the owed end-of-act message
// and the end of the tournament come first.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/MobileStates.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"

namespace rw {
namespace {

IdleDecision Rules(State& self, std::string_view name) {
    Game& game = self.game;
    if (game.Autoplay->SpinsRemaining > 0)
        if (IdleDecision autoplay = IdleAutoplay(game, name); autoplay.final) return autoplay;
    if (game.TransitionPlaying) return {};
    return IdleInputRules(game, name);
}

Ref<State> TournamentFirst(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    TournamentStep(self.game, 1);
    return previous(self, name);
}

void Load(Game& game) {
    const Ref<State> idle = game.MainStates.Find("idle");
    if (!idle) return;
    // The rules themselves hold the player's input back during a transition; a roll-up holds nothing.
    idle->Ext<MobileIdle>().AcceptsInput = [](State&) { return true; };
    idle->Ext<IdleRules>().Rules = Rules;
    // The form is chosen once: a tournament lasts the whole game.
    if (TournamentEnabled(game)) idle->DeriveNextState.Wrap(TournamentFirst);
}

const Module module{"Platform/Mobile/MainStates/MainIdle", Load};

}  // namespace
}  // namespace rw
