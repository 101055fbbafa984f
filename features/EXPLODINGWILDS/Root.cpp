// The pack's root: its shadow state.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("ExplodingWilds");
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
