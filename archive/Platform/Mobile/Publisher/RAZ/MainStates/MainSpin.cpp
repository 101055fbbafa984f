// Only the spin press slams the reels, in a tumbling stage only where the layout allows it; the spin state serves the bonus
// too. The older spin state tells the presentation bridge of the spin itself.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (const Ref<State> spin = game.MainStates.Find("spin")) spin->DeriveNextState = RealMoneySpinExit;
}

const Module module{"Platform/Mobile/Publisher/RAZ/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
