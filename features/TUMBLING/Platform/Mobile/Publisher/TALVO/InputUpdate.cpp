// On TALVO the post-slam window refuses spin presses and counts as busy for the host.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

bool BusyCheck(PlatformInput& self) {
    return self.Ext<TumblingBusy>().tumbling_BusyCheck(self) || InPostSlamWindow(self.game);
}

bool SpinPressed(Previous<&PlatformInput::SpinPressed> previous, PlatformInput& self) {
    Game& game = self.game;
    const double before = game.Platform->SpinActivityTimer;
    if (!previous(self)) return false;
    if (!InPostSlamWindow(game)) return true;
    game.Platform->SpinActivityTimer = before;
    return false;
}

void Load(Game& game) {
    PlatformInput& input = *game.Platform->Input;
    PublisherInput& publisher = input.Ext<PublisherInput>();
    input.Ext<TumblingBusy>().tumbling_BusyCheck = publisher.BusyCheck.Get();
    publisher.BusyCheck = BusyCheck;
    input.SpinPressed.Wrap(SpinPressed);
}

const Module module{"Platform/Mobile/Publisher/TALVO/InputUpdate", Load};

}  // namespace
}  // namespace rw
