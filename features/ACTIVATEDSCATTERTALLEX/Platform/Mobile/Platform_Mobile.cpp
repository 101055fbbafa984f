// The pack's award texts of the touch screens load with the main stage's overloads.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Platform->Overloads["Main"].push_back("MainUtility/MainParseAwards");
}

const Module module{"Platform/Mobile/Platform_Mobile", Load};

}  // namespace
}  // namespace rw
