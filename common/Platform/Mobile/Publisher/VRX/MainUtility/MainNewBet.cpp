// A tournament spends one spin of its budget on each main spin; without spins or time it ends instead.
#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

std::string SpendTournamentSpin(Previous<&NewBet::exec> previous, NewBet& self) {
    Game& game = self.game;
    MetaGame& meta = *game.MetaGame;
    if (meta.Tournament.IsEnabled) {
        if (meta.Tournament.MaxSpins == 0 || !meta.TournamentIsTimeLeft()) {
            StartEndOfTournament(game, 0.1);
            if (game.sendEndOfActMsg) {
                game.sendEndOfActMsg = false;
                if (game.host.metaGame) game.host.metaGame->SendEndOfActPresentation();
            }
            return "invalid";
        }
        game.sendEndOfActMsg = true;
        meta.Tournament.DecrementSpin();
    }
    if (game.host.evaluator) game.host.evaluator->IncrementSpin();
    return previous(self);
}

void Load(Game& game) {
    game.MainUtility->newBet->exec.Wrap(SpendTournamentSpin);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
