// The return from the free games leaves for the level-up pop-up when a level went up during the act, unless a pick
// bonus's math screen has begun.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool LevelUpWaits(Game& game) {
    return game.MetaGame && game.MainStates.Find("levelUp") && game.MetaGame->Metagame.AdvancedDuringThisAct() && !game.PBMathscreenStarted;
}

Ref<State> LevelUpFirst(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    if (!LevelUpWaits(game)) return previous(self);
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    return self.DeriveNextState("levelUp");
}

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle->exec.Wrap(LevelUpFirst);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
