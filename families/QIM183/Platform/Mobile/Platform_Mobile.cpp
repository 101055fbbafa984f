// On mobile builds the main stage's platform start-up also loads the family's climb-pick override.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Platform->Overloads["Main"].push_back("MainStates/MainPickBonus");
}

const Module module{"Platform/Mobile/Platform_Mobile", Load};

}  // namespace
}  // namespace rw
