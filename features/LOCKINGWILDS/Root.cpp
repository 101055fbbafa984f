// The pack's root: its configuration and shadow states.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("LOCKINGWILDS");
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
