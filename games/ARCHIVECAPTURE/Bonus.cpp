// A game of the older base with the web capture in its free spins: the bonus holds the capture's two states, which the act's
// finish enters, and the bonus frames show the capture meters.
#include "common/Game.h"
#include "core/Module.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("BonusStates/WebCapture/BonusWebCapture");
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
