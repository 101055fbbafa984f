// Touch screens load the family's reveal loop for each stage.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw {
namespace {

void Load(Game& game) {
    Platform& platform = *game.Platform;
    platform.Overloads["Main"].push_back("MainStates/MainReveal");
    platform.Overloads["Bonus"].push_back("BonusStates/BonusReveal");
}

const Module module{"Platform/Mobile/Platform_Mobile", Load};

}  // namespace
}  // namespace rw
