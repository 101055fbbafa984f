// Out of the bonus the total is measured against the tournament's bet in a tournament.
#include "common/TransitionLookup.h"

#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "host/Host.h"

namespace rw {
namespace {

std::string BonusToMain(Game& game) {
    const TransitionLookupTable& lookup = *game.Transition->Lookup;
    const bool tournament = game.MetaGame->Tournament.IsEnabled && game.host.metaGame;
    const Money bet = tournament ? game.host.metaGame->GetTournamentBet() : game.Utility().GetBet();
    return game.Utility().winMeter > bet ? lookup.MathScreenMovie : lookup.BonusCompleteMovie;
}

void Load(Game& game) {
    game.Transition->Lookup->entries["Bonus"]["Main"] = BonusToMain;
}

const Module module{"Platform/Mobile/Publisher/VRX/TransitionLookup", Load};

}  // namespace
}  // namespace rw
