// The social publisher's reveal: in a tournament the bet is the tournament's and the credits the host's money text;
// otherwise the credits are the concise social text of the multiplier times the stage's bet.
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "features/REVEALAWHEEL/RevealAWheel.h"
#include "host/Host.h"

namespace rw {
namespace {

Money GetBet(RevealAWheel& self) {
    Game& game = self.game;
    return HostTournament(game) ? game.host.metaGame->GetTournamentBet() : game.Stage->GetBet();
}

std::string GetCredits(RevealAWheel& self, int wheel) {
    Game& game = self.game;
    const Money& multiplier = self.RAW[wheel].multiplier;
    if (HostTournament(game)) return MobileMoney(game, multiplier * self.Bet);
    return game.SOCIAL_CONCISE_FORMAT(multiplier * game.Stage->GetBet(), 4, true, true, false);
}

void Patch(RevealAWheel& state) {
    state.GetBet = GetBet;
    state.GetCredits = GetCredits;
}

void Load(Game& game) {
    PatchRevealAWheel(game, Patch);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainRAW", Load};

}  // namespace
}  // namespace rw
