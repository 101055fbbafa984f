// The older web canvas's input is the current one's, but that in a tumbling game a spin press within the tumbler's
// post-slam delay after a slam is none, and leaves the spin activity time as it was; and the bonus skip of a game that names
// no way back from the bonus leaves the music playing.
#include "archive/Platform/OlderPlatform.h"
#include "common/Game.h"
#include "common/Platform/Canvas/Canvas.h"

namespace rw {
namespace {

bool SpinPressed(PlatformInput& self) {
    Game& game = self.game;
    if (!CanvasSpinClicked(game) || InPostSlamDelay(game)) return false;
    game.Platform->SpinActivityTimer = game.Now();
    return true;
}

void SkipBonus(PlatformInput& self) {
    SkipBonusByHost(self.game, false);
}

void Load(Game& game) {
    PlatformInput& input = *game.Platform->Input;
    input.SpinPressed = SpinPressed;
    input.Ext<CanvasInput>().SkipBonus = SkipBonus;
}

const Module module{"Platform/Canvas/InputUpdate", Load};

}  // namespace
}  // namespace rw
