// The bonus symbols' loop sound starts as the bell gives way to the animation.
#include "common/Library/Stage.h"
#include "common/MainStates/Bell.h"

namespace rw {
namespace {

void StartBonusLoop(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    self.game.Stage->PlaySound("B1Loop", std::nullopt);
}

void Load(Game& game) {
    game.MainStates.bell->OnStateEnd.Wrap(StartBonusLoop);
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
