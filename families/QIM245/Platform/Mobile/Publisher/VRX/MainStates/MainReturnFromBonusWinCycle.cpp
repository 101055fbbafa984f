// A return that ends on a level reached goes through the level-up first, as the win cycle's exits do.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/RollupPlayer.h"

namespace rw::QIM245 {
namespace {

Ref<State> DeriveNextState(Previous<&State::DeriveNextState> previous, State& self, std::string_view next) {
    Game& game = self.game;
    std::string proposed(next);
    if (!TournamentEnabled(game) && (!game.RollupPlayer->IsRollingUp() || (next != self.Name && next != "invalid")))
        proposed = game.MainStates.winCycle->HandleLevelUp(next);
    return previous(self, proposed);
}

void Load(Game& game) {
    game.MainStates.Find("returnFromBonusWinCycle")->DeriveNextState.Wrap(DeriveNextState);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw::QIM245
