// At the end of the return from the bonus, the main stage's win cycle rolls up the trigger's win less the pick's credits,
// on top of the bonus stage's meters; the bonus win is not written into the award list.
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void OnStateEnd(ReturnFromBonus& self, State*) {
    (*self.game.MainUtility->GoToWinCycle)();
}

void Load(Game& game) {
    game.MainStates.returnFromBonus->OnStateEnd = OnStateEnd;
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
