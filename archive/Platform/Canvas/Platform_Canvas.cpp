// The older web canvas's root: the canvas's interface, input, settings and level-up state, and its lists of stage
// overrides, as the current root has them but for the credit sync that it leaves to the host and the bonus spin that it
// does not name. The win cycle after a bonus takes the current canvas's exit: without it that cycle never ends, and every
// game that does not tumble would stop after its first bonus.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Canvas/Canvas.h"

namespace rw {
namespace {

void Load(Game& game) {
    // The interface's update brings the mobile meta-game, and the level-up state the mobile level-up, that the canvas runs on.
    LoadCanvasRoot(game);
    // The phone's roll-up overload moves the experience bars with each roll-up and so applies the host's level-ups: without
    // it no level advanced on the canvas and the level-ups queued for good.
    game.Platform->Overloads["Main"].push_back("RollupPlayer");
    game.Platform->Overloads["Bonus"] = {"BonusStates/BonusIdle", "BonusStates/BonusAnimate", "BonusStates/BonusWinCycle"};
}

const Module module{"Platform/Canvas/Platform_Canvas", Load};

}  // namespace
}  // namespace rw
