// The social publisher's root on the older phones and tablets, which QEP and DURNA builds take too. The older platform
// holds the meta-game and the drawing that the current publisher brings; until its win cycles have exits of their own, the
// publisher lends the current ones, the spin press, the swipe and autoplay finishing the act.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw {
namespace {

void Load(Game& game) {
    Platform::Paths& overloads = game.Platform->PublisherOverloads;
    overloads["Main"] = {"MainStates/MainWinCycle", "MainStates/MainReturnFromBonusWinCycle"};
    overloads["Bonus"] = {"BonusStates/BonusWinCycle"};
}

const Module module{"Platform/Mobile/Publisher/VRX/PUBLISHER_VRX", Load};

}  // namespace
}  // namespace rw
