// A bonus trigger is announced as free games, not as a bonus choice.
#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainUtility->bonusSelect = false;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
