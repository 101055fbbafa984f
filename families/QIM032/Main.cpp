// The family's start-up: the pick data, and the pick's states. A door-pick game borrows it for the same two.
#include "families/QIM032/QIM032.h"

namespace rw {
namespace {

void Load(Game& game) {
    PickOf(game) = {};
    game.Load("MainStates/MainPick");
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
