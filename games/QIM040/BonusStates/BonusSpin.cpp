// A bonus spin plays "ReelSpin1" from its start to its end, slammed or not; the main spin keeps the framework's sounds.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"

namespace rw {
namespace {

constexpr std::string_view SpinSound = "ReelSpin1";

void StartSpinSound(Previous<&State::OnStateStart> previous, State& self, State* last) {
    self.game.Stage->PlaySound(SpinSound);
    previous(self, last);
}

void StopSpinSound(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    self.game.Stage->StopSound(SpinSound);
    previous(self, next);
}

void Load(Game& game) {
    Spin& spin = *game.BonusStates.spin;
    spin.OnStateStart.Wrap(StartSpinSound);
    spin.OnStateEnd.Wrap(StopSpinSound);
}

const Module module{"BonusStates/BonusSpin", Load};

}  // namespace
}  // namespace rw
