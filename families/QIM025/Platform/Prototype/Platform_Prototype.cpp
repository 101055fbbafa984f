// The development platform's bonus list has no pre-show module: the family's is loaded with the others.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Platform->Overloads["Bonus"].push_back("BonusStates/BonusPreshow");
}

const Module module{"Platform/Prototype/Platform_Prototype", Load};

}  // namespace
}  // namespace rw
