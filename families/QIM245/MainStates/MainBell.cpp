// The bell of a pick act leads straight into the pick, and the act's other wins wait for the return; with the layout's
// pre-roll-up they roll up first, and the pick follows the win cycle.
#include "common/Game.h"
#include "common/MainStates/Bell.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM245/QIM245.h"

namespace rw::QIM245 {
namespace {

Ref<State> Frame(Bell& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    utility.CommonRender();
    utility.DrawSymbols();
    self.DrawDim();
    const double length = self.Length();
    if (game.Now() - utility.timer <= length) return self.DeriveNextState("bell");
    if (HasPickAwards(game) && !game.LYT.Is("PRESENTATION.PRE_ROLL_UP", "TRUE")) {
        DelayWinCycle(game) = true;
        return self.DeriveNextState((*utility.finishAct)(false));
    }
    (*utility.GoToWinCycle)();
    return self.DeriveNextState("winCycle");
}

void Load(Game& game) {
    game.MainStates.bell->exec = Frame;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw::QIM245
