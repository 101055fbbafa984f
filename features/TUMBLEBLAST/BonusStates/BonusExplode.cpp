// The bonus stage blasts with the very state of the main stage.
#include "common/Game.h"
#include "common/Library/State.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusStates["explode"] = game.MainStates.Find("explode");
}

const Module module{"BonusStates/BonusExplode", Load};

}  // namespace
}  // namespace rw
