// The transitions into the bonus, to its math screen and at its end silence the stage in play as they start; the shared
// sounds play on.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM200/QIM200.h"

namespace rw {
namespace {

void SilenceFirst(State& self, State* previous) {
    self.game.Stage->StopAllSounds();
    if (const auto& earlier = self.Ext<QIM200Transition>().common_OnStateStart) earlier(self, previous);
}

void Load(Game& game) {
    for (const std::string_view name : {"TransitionIntro", "Mathscreen", "BonusComplete"}) {
        const Ref<State> transition = game.TransitionStates.Find(name);
        if (!transition) continue;
        transition->Ext<QIM200Transition>().common_OnStateStart = transition->OnStateStart.Get();
        transition->OnStateStart = SilenceFirst;
    }
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
