// When the act raised a level, the pick's result is followed by the level-up pop-up over the board, which comes back to the
// pick win cycle; the pop-up consumes the level, so the next pass goes on to the math screen.
#include "common/Game.h"
#include "common/MetaGame.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

Ref<State> LevelUpFirst(Previous<&State::DeriveNextState> previous, State& self, std::string_view next) {
    Game& game = self.game;
    if (next != "pickWinCycle" || !PickWinCycleMayLeave(game) || !game.MetaGame || !game.MetaGame->Metagame.AdvancedDuringThisAct())
        return previous(self, next);
    game.MetaGame->WinCycleEnd();
    return previous(self, "levelUp");
}

void Load(Game& game) {
    game.MainStates.Find("pickWinCycle")->DeriveNextState.Wrap(LevelUpFirst);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainPickBonus", Load};

}  // namespace
}  // namespace rw::QIM151
