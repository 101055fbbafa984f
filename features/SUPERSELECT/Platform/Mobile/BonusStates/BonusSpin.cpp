// The last free spin hands its experience to the main act that led into the bonus, so that the roll-up after the bonus brings
// the meters to the act's final experience.
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MetaGame.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

std::string DetermineNextState(Previous<&Spin::DetermineNextState> previous, Spin& self) {
    Game& game = self.game;
    if (game.InBonus() && game.Stage->totalSpins() - game.Stage->spinsPlayed() == 0 && !HostTournament(game)) {
        const Act& bonus = game.CurrentAct();
        if (const auto main = game.GameResults.find("Main"); main != game.GameResults.end() && !main->second.acts.empty()) {
            main->second.acts[1].gameXP = bonus.gameXP;
            main->second.acts[1].playerXP = bonus.playerXP;
        }
    }
    return previous(self);
}

void Load(Game& game) {
    game.BonusStates.spin->DetermineNextState.Wrap(DetermineNextState);
}

const Module module{"Platform/Mobile/BonusStates/BonusSpin", Load};

}  // namespace
}  // namespace rw
