// Touch screens load the family's reveal loop with the main stage's mobile overloads.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Platform->Overloads["Main"].push_back("MainStates/MainReveal");
}

const Module module{"Platform/Mobile/Platform_Mobile", Load};

}  // namespace
}  // namespace rw
