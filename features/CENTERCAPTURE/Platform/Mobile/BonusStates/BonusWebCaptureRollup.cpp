// On touch screens a spin press ends the capture's roll-up: the meters take their new values on the next frame.
#include "common/Platform.h"
#include "features/CENTERCAPTURE/CenterCapture.h"

namespace rw {
namespace {

Ref<State> DeriveNextState(WebCaptureRollUp& self, std::string_view name) {
    Game& game = self.game;
    if (game.Platform->Input->SpinPressed()) self.RollupSlammed = true;
    return game.SlotState->DeriveNextState(self, name);
}

void Load(Game& game) {
    WebCaptureRollUpOf(game).DeriveNextState = DeriveNextState;
}

const Module module{"Platform/Mobile/BonusStates/BonusWebCaptureRollup", Load};

}  // namespace
}  // namespace rw
