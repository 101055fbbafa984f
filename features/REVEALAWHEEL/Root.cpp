// The reveal-a-wheel pack's root: the reveal state before each stage's animate state.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("MainStates/MainRAW");
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
