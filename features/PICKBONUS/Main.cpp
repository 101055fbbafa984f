// The pick bonus's start-up: the record, then the pick state frame and objects, then the pick states in the order that
// their "PickMessage" handlers must keep: the objects' before the loop's.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"PickBonus", "Library/PickState", "Library/PickObject", "MainStates/PickIntro", "MainStates/PickLoop",
               "MainStates/PickReveal", "MainStates/PickRollup", "MainStates/PickTierTransition", "MainStates/PickOutro"});
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
