// On touch screens the pick shows level-ups over its board, and its tier results move the meta-game's meters.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw {
namespace {

void Load(Game& game) {
    List<std::string>& main = game.Platform->Overloads["Main"];
    main.push_back("MainStates/Pick_Bonus/PickLevelUp");
    main.push_back("MainStates/Pick_Bonus/UnChosenReveal");
}

const Module module{"Platform/Mobile/Platform_Mobile", Load};

}  // namespace
}  // namespace rw
