// The win cycle after the free games advances the roll-up that the return started, whatever the layout's post-roll-up
// switches say, and gives way to a level-up once it has finished.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/RollupPlayer.h"

namespace rw {
namespace {

Ref<State> RollUpThenLevelUp(Previous<&State::DeriveNextState> previous, State& self, std::string_view next) {
    Game& game = self.game;
    game.RollupPlayer->Update();
    const bool advanced = game.MetaGame && game.MetaGame->Metagame.AdvancedDuringThisAct();
    return previous(self, !game.RollupPlayer->IsRollingUp() && advanced ? "levelUp" : next);
}

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle->DeriveNextState.Wrap(RollUpThenLevelUp);
}

const Module module{"Platform/Mobile/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
