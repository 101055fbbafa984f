// On touch screens the pick's roll-up leaves through the level-up, and both stages' parses take the pick award out once more.
#include "common/Platform.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void Load(Game& game) {
    Platform& platform = *game.Platform;
    platform.Overloads["Main"].push_back("MainStates/MainPick");
    platform.Overloads["Main"].push_back("MainUtility/MainParseAwards");
    platform.Overloads["Bonus"].push_back("BonusUtility/BonusParseAwards");
}

const Module module{"Platform/Mobile/Platform_Mobile", Load};

}  // namespace
}  // namespace rw
