// On the older phone a spin press or a tap anywhere slams the spinning reels; a tumbling game only where its layout allows
// the slam.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/Platform.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool WasSlammed(Spin& self) {
    Game& game = self.game;
    if (game.Utility().tumbling && !game.LYT.IsTrue("TUMBLER.CAN_SLAM")) return false;
    return game.Platform->Input->SpinPressed() || game.Input->GetMouseButtonReleased(MOUSE_LEFT);
}

void Load(Game& game) {
    const Ref<State> state = game.MainStates.Find("spin");
    if (Spin* const spin = state ? state->TryAs<Spin>() : nullptr) spin->WasSlammed = WasSlammed;
}

const Module module{"Platform/Mobile/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
