// A roll-up moves the experience bars; in a tournament its sound tier follows the tournament bet; a win of 0 starts nothing.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "common/MetaGame.h"
#include "host/Host.h"

namespace rw {
namespace {

void StartWithExperience(Previous<&RollupPlayer::Start> previous, RollupPlayer& self, const Money& win, const Money& bet,
                         std::optional<double> ratio) {
    Game& game = self.game;
    if (!ratio) {
        const bool tournament = game.MetaGame->Tournament.IsEnabled && game.host.metaGame;
        const Money base = tournament ? game.host.metaGame->GetTournamentBet() : bet;
        ratio = base > 0 ? (win / base).ToDouble() : 0.0;
    }
    if (win <= 0) return;
    previous(self, win, bet, ratio);
    game.MetaGame->RollupStart(win);
}

void Load(Game& game) {
    game.RollupPlayer->Start.Wrap(StartWithExperience);
}

const Module module{"Platform/Mobile/Publisher/VRX/RollupPlayer", Load};

}  // namespace
}  // namespace rw
