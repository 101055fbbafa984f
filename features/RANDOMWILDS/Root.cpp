// The pack's root: its object and state event.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("RandomWilds");
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
