// On the return from a bonus that a pick led into, the main stage's win cycle rolls up the trigger's win less the pick's
// credits, on top of the bonus stage's meters; the bonus win is not written into the award list. It starts as the return
// starts, since a spin pressed during the return would start the next round before the return's end. A trigger without a
// pick had its win cycle before the bonus, and returns the common way, so that its win counts once.
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

struct PickReturn : Extension<ReturnFromBonus> {
    // The return rolls the trigger's rest up, in place of writing the bonus win into the award list.
    bool rollsUp = false;
    BodyOf<&State::OnStateEnd> common_OnStateEnd;
};

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    if (previous) previous(self, before);
    Game& game = self.game;
    bool& pending = SuperSelectOf(game).winAfterBonus;
    self.Ext<PickReturn>().rollsUp = pending;
    if (!pending) return;
    pending = false;
    (*game.MainUtility->GoToWinCycle)();
}

void OnStateEnd(ReturnFromBonus& self, State* next) {
    if (!self.Ext<PickReturn>().rollsUp) self.Ext<PickReturn>().common_OnStateEnd(self, next);
}

void Load(Game& game) {
    ReturnFromBonus& state = *game.MainStates.returnFromBonus;
    state.Ext<PickReturn>().common_OnStateEnd = state.OnStateEnd.Get();
    state.OnStateEnd = OnStateEnd;
    state.OnStateStart.Wrap(OnStateStart);
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
