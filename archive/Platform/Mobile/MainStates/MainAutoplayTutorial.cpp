// The older phone's autoplay tutorial hides the host's interface bars while it shows, and gives the controls back as it
// ends.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void Load(Game& game) {
    const Ref<State> state = game.MainStates.Find("autoplayTutorial");
    if (!state) return;
    state->OnStateStart = [](State& self, State*) { self.game.Slot->ShowUIBars(false); };
    state->OnStateEnd = [](State& self, State*) {
        self.game.Slot->ShowUIBars(true);
        self.game.Platform->Input->Enable(true);
    };
}

const Module module{"Platform/Mobile/MainStates/MainAutoplayTutorial", Load};

}  // namespace
}  // namespace rw
