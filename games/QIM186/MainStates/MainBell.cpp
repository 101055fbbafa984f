// The bell, which the game's own parse never chooses, rings into the win cycle and starts its roll-up.
#include "common/Game.h"
#include "common/MainStates/Bell.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM186.bell";

Ref<State> RingIntoWinCycle(Bell& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    self.DrawDim();
    if (game.Now() - utility.timer <= self.Length()) return self.DeriveNextState("bell");
    (*utility.GoToWinCycle)();
    return self.DeriveNextState("winCycle");
}

void Load(Game& game) {
    const Ref<Bell> bell = extendWithId("bell", game.MainStates.Slot<Bell>("bell"), Id);
    bell->exec = RingIntoWinCycle;
    game.MainStates.bell = bell;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
