// A free spin may show its big-win pop-up once, as a main spin does.
#include "common/Game.h"
#include "common/Library/State.h"

namespace rw {

void ArmBigWinPopup(Previous<&State::OnStateStart> previous, State& self, State* from);

namespace {

void Load(Game& game) {
    if (const Ref<State> spin = game.BonusStates.Find("spin")) spin->OnStateStart.Wrap(ArmBigWinPopup);
}

const Module module{"Platform/Mobile/Publisher/VRX/BonusStates/BonusSpin", Load};

}  // namespace
}  // namespace rw
