// What the development platform's modules of the pack share.
#include "common/Platform/Prototype/Prototype.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

bool UnlessTheRestWaits(Previous<&IdleDerive::UseIdleDerive> previous, State& self, std::string_view name) {
    return !SuperSelectOf(self.game).winAfterBonus && previous(self, name);
}

}  // namespace

void WithoutIdleInputWhileTheRestWaits(Game& game) {
    if (const Ref<State> state = game.MainStates.Find("returnFromBonus")) state->Ext<IdleDerive>().UseIdleDerive.Wrap(UnlessTheRestWaits);
}

}  // namespace rw
