// A tournament spends one spin of its budget on each main spin; without spins or time it ends instead.
#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StageUtility.h"
#include "host/Evaluator.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {

// Returns nothing when the bet may go ahead, or "invalid" when the tournament is over, which
// SpendThenBet returns in place of running the earlier exec.
std::optional<std::string> SpendTournamentSpin(Game& game) {
    if (MetaGame* const meta = game.MetaGame.get(); meta && meta->Tournament.IsEnabled) {
        if (meta->Tournament.MaxSpins == 0 || !meta->TournamentIsTimeLeft()) {
            StartEndOfTournament(game, 0.1);
            if (game.sendEndOfActMsg) {
                // Cleared before sending, so an end-of-act message owed for the last spin goes out
                // once even if this path is taken again.
                game.sendEndOfActMsg = false;
                if (game.host.metaGame) game.host.metaGame->SendEndOfActPresentation();
            }
            return "invalid";
        }
        // This spin now owes the host an end-of-act message, which TournamentStep or the ending
        // branch above sends.
        game.sendEndOfActMsg = true;
        meta->Tournament.DecrementSpin();
    }
    // Counts spins outside tournaments too, but not a refused one.
    if (game.host.evaluator) game.host.evaluator->IncrementSpin();
    return std::nullopt;
}

namespace {

std::string SpendThenBet(Previous<&NewBet::exec> previous, NewBet& self) {
    if (const std::optional<std::string> stay = SpendTournamentSpin(self.game)) return *stay;
    return previous(self);
}

void Load(Game& game) {
    game.MainUtility->newBet->exec.Wrap(SpendThenBet);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
