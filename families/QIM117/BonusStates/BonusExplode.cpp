// The free games explode through the main stage's very object, in place of the tumbling pack's copy.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusStates["explode"] = game.MainStates["explode"];
}

const Module module{"BonusStates/BonusExplode", Load};

}  // namespace
}  // namespace rw
