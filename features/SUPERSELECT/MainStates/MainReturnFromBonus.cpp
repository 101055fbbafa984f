// On the return from a bonus that a pick led into, the main stage's win cycle rolls up the trigger's win less the pick's
// credits, which the pick has paid, on top of the bonus stage's meters, as the return ends; the bonus win is not written into the award
// list. Until then the return takes no spin on any platform whose return takes idle input, or the next round would start first and the rest
// roll up into it. A trigger without a pick had its win cycle before the bonus, and returns the common way, so that its win counts once.
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/Platform/Prototype/Prototype.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

struct PickReturn : Extension<ReturnFromBonus> {
    BodyOf<&State::OnStateEnd> common_OnStateEnd;
};

void OnStateEnd(ReturnFromBonus& self, State* next) {
    Game& game = self.game;
    SuperSelect& pick = SuperSelectOf(game);
    if (!std::exchange(pick.winAfterBonus, false)) return self.Ext<PickReturn>().common_OnStateEnd(self, next);
    SuperSelectOf(*game.MainUtility).pickWinAmount = std::exchange(pick.paidBeforeBonus, Money());
    (*game.MainUtility->GoToWinCycle)();
}

// The platforms that let the return take idle input keep this rule beside their own.
bool UnlessTheRestWaits(Previous<&IdleDerive::UseIdleDerive> previous, State& self, std::string_view name) {
    return !SuperSelectOf(self.game).winAfterBonus && (!previous || previous(self, name));
}

void Load(Game& game) {
    ReturnFromBonus& state = *game.MainStates.returnFromBonus;
    state.Ext<PickReturn>().common_OnStateEnd = state.OnStateEnd.Get();
    state.OnStateEnd = OnStateEnd;
    state.Ext<IdleDerive>().UseIdleDerive.Wrap(UnlessTheRestWaits);
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
