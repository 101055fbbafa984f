// The canvas loads no explode state of its own: the blast's way out needs the entry in the main stage's list.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Platform->Overloads["Main"].push_back("MainStates/MainExplode");
}

const Module module{"Platform/Canvas/Platform_Canvas", Load};

}  // namespace
}  // namespace rw
