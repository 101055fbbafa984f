// The development platform's input in a tumbling game: a spin press that slams a tumble is not taken, a moment later, for
// a new spin; a click anywhere during a roll-up also asks the win cycle for the explosion.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Prototype.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

bool SpinPressed(Previous<&PlatformInput::SpinPressed> previous, PlatformInput& self) {
    return SpinPressOutsidePostSlamWindow(previous, self, self.game.Ext<Prototype>().SpinActivityTimer);
}

void HandleSlamAnyWhere(PlatformInput& self) {
    self.Ext<TumblingInput>().tumbling_HandleSlamAnyWhere(self);
    if (Tumbling(self.game)) SlamToExplode(self.game) = true;
}

void Load(Game& game) {
    PlatformInput& input = *game.Platform->Input;
    input.SpinPressed.Wrap(SpinPressed);
    input.Ext<TumblingInput>().tumbling_HandleSlamAnyWhere = input.HandleSlamAnyWhere.Get();
    input.HandleSlamAnyWhere = HandleSlamAnyWhere;
}

const Module module{"Platform/Prototype/InputUpdate", Load};

}  // namespace
}  // namespace rw
