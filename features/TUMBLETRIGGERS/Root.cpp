// The add-on's root: its configuration and states.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("TumbleTriggers");
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
