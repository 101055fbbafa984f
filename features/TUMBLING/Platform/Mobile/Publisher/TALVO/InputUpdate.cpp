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
    return SpinPressOutsidePostSlamWindow(previous, self, self.game.Platform->SpinActivityTimer);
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
