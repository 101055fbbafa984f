// On RAZ only the spin press slams the reels, and a tumble only where the layout allows it.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/Spin.h"
#include "common/Platform.h"
#include "features/TUMBLING/Platform/Mobile/Publisher/RAZ/RazSpin.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

bool WasSlammed(Spin& self) {
    Game& game = self.game;
    return game.Platform->Input->SpinPressed() && (!Tumbling(game) || game.LYT.IsTrue("TUMBLER.CAN_SLAM"));
}

void Load(Game& game) {
    SlamOnSpinPressOnly(game.MainStates.Find("spin"));
}

const Module module{"Platform/Mobile/Publisher/RAZ/MainStates/MainSpin", Load};

}  // namespace

void SlamOnSpinPressOnly(const Ref<State>& spin) {
    if (Spin* const state = spin ? spin->TryAs<Spin>() : nullptr) state->WasSlammed = WasSlammed;
}

}  // namespace rw
