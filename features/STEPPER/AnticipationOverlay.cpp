// The anticipation overlay runs from a landing that triggers anticipation to the next landing that does not: the mobile
// render draws the looping "Anticipation" movie in place of the bezel meanwhile.
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "features/STEPPER/Stepper.h"

namespace rw {
namespace {

void Start(ShadowEvent& self) {
    Game& game = self.game;
    game.Stage->RewindMovie("Anticipation");
    game.Ext<StepperRender>().BezelVisible = false;
}

void End(ShadowEvent& self) {
    Game& game = self.game;
    game.Ext<StepperRender>().BezelVisible = true;
    const std::string& sound = game.StandardSpinner->Ext<StepperSpinner>().AnticipationSound;
    const Ref<SpinRecord> last = game.SpinnerState.empty() ? nullptr : game.SpinnerState[game.SpinnerState.size()];
    if (game.Stage->IsSoundPlaying(sound) && last && last->smartReel) game.Stage->StopSound(sound);
}

void Load(Game& game) {
    const Ref<ShadowEvent> helper = game.ShadowState->CustomEvent("AnticipationTriggered", "AnticipationCancelled");
    helper->OnStateStart = Start;
    helper->OnStateEnd = End;
    game.ShadowStates["AnticipationHelper"] = helper;
}

const Module module{"AnticipationOverlay", Load};

}  // namespace
}  // namespace rw
