// In a tournament the choice screen owns the end of the triggering spin: it sends the end-of-act message that the spin
// still owes, and keeps asking the host to leave the tournament once its time has run out, until the host has left it.
#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/TransitionState.h"
#include "host/Host.h"

namespace rw {
namespace {

// Asked on every evaluation while no time is left: the host answers that time is left once it has left the tournament.
bool AcknowledgeToTournament(Previous<&TransitionState::Acknowledge> previous, TransitionState& self, std::optional<double> t) {
    Game& game = self.game;
    host::MetaGame* const host = game.host.metaGame;
    if (game.sendEndOfActMsg) {
        game.sendEndOfActMsg = false;
        if (host) host->SendEndOfActPresentation();
    }
    if (host && !game.MetaGame->TournamentIsTimeLeft()) host->ExitTournament();
    return previous(self, t);
}

// Chosen once: a tournament lasts the whole game.
void Load(Game& game) {
    if (!game.MetaGame->Tournament.IsEnabled) return;
    TransitionState& loop = *game.TransitionStates.Slot<TransitionState>("PickLoop");
    loop.Acknowledge.Wrap(AcknowledgeToTournament);
}

const Module module{"Platform/Mobile/Publisher/VRX/Transitions", Load};

}  // namespace
}  // namespace rw
