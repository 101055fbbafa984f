// In a tournament the choice screen owns the end of the triggering spin: it sends the end-of-act message that the spin
// still owes, and asks the host to leave the tournament once its time has run out.
#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/TransitionState.h"
#include "host/Host.h"

namespace rw {
namespace {

// The exit is asked once a visit of the choice screen: the host closes the game, and a request a frame would flood it.
struct TournamentExit {
    bool asked = false;
};

bool AcknowledgeToTournament(Previous<&TransitionState::Acknowledge> previous, TransitionState& self, std::optional<double> t) {
    Game& game = self.game;
    host::MetaGame* const host = game.host.metaGame;
    if (game.sendEndOfActMsg) {
        game.sendEndOfActMsg = false;
        if (host) host->SendEndOfActPresentation();
    }
    bool& asked = game.Ext<TournamentExit>().asked;
    if (host && !asked && !game.MetaGame->TournamentIsTimeLeft()) {
        asked = true;
        host->ExitTournament();
    }
    return previous(self, t);
}

void RearmExit(Previous<&State::OnStateStart> previous, State& self, State* from) {
    previous(self, from);
    self.game.Ext<TournamentExit>().asked = false;
}

// Chosen once: a tournament lasts the whole game.
void Load(Game& game) {
    if (!game.MetaGame->Tournament.IsEnabled) return;
    TransitionState& loop = *game.TransitionStates.Slot<TransitionState>("PickLoop");
    loop.Acknowledge.Wrap(AcknowledgeToTournament);
    loop.OnStateStart.Wrap(RearmExit);
}

const Module module{"Platform/Mobile/Publisher/VRX/Transitions", Load};

}  // namespace
}  // namespace rw
