// The top payline is drawn with the background, which leaves it out while the pick is on screen.
#include "common/Game.h"
#include "common/Library/ShadowState.h"

namespace rw::QIM245 {
namespace {

void Load(Game& game) {
    game.ShadowStates["TopPayline"]->As<ShadowEvent>().OnStateUpdate = [](ShadowEvent&) {};
}

const Module module{"TopPayline", Load};

}  // namespace
}  // namespace rw::QIM245
