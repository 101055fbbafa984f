// On touch screens a level passed during a pick roll-up shows its pop-ups over the pick, and the pick roll-up keeps the
// meters and the roll-up pop-up of the platform.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("Platform/Mobile/MainStates/PickLevelUp");
    game.Platform->Overloads["Main"].push_back("MainStates/PickRollup");
}

const Module module{"Platform/Mobile/Platform_Mobile", Load};

}  // namespace
}  // namespace rw
