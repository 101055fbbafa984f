// The web canvas's input in a tumbling game: a spin press that slams a tumble is not taken, a moment later, for a new spin.
#include "common/Game.h"
#include "common/Platform.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

// The canvas's own test notes the space bar and stamps the press; a refused press keeps the earlier stamp.
bool SpinPressed(Previous<&PlatformInput::SpinPressed> previous, PlatformInput& self) {
    return SpinPressOutsidePostSlamWindow(previous, self, self.game.Platform->SpinActivityTimer);
}

void Load(Game& game) {
    game.Platform->Input->SpinPressed.Wrap(SpinPressed);
}

const Module module{"Platform/Canvas/InputUpdate", Load};

}  // namespace
}  // namespace rw
