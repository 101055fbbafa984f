// The cabinet's end of the win cycle on the older generation, whose finish counts the next act as it leaves for the spin:
// a fortune run that leaves for its last act's spin has not shown that act yet.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool ShowedLastAct(Previous<&FernwickWinCycle::ShowedLastAct> previous, State& self, std::string_view next) {
    return next != self.game.Utility().finishAct->StateAfterPresentation() && previous(self, next);
}

void Load(Game& game) {
    if (const Ref<WinCycle> main = game.MainStates.winCycle) main->Ext<FernwickWinCycle>().ShowedLastAct.Wrap(ShowedLastAct);
    if (const Ref<WinCycle> bonus = game.BonusStates.winCycle) bonus->Ext<FernwickWinCycle>().ShowedLastAct.Wrap(ShowedLastAct);
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
